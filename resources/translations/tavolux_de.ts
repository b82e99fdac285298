<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="26"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="111"/>
        <source>Tavolux icon</source>
        <translation>Tavolux-Symbol</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="130"/>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="149"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="162"/>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 die Tavolux-Autoren</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="175"/>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="194"/>
        <source>Qt 6, ImageMagick with libwmf, and the emf2svg converter</source>
        <translation>Qt 6, ImageMagick mit libwmf und der Konverter emf2svg</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="213"/>
        <source>Uses:</source>
        <translation>Verwendet:</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="226"/>
        <source>Tavolux project: 
%1</source>
        <translation>Tavolux-Projekt: 
%1</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="322"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../ui/Unit1.ui" line="26"/>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="135"/>
        <location filename="../../ui/Unit1.ui" line="138"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="141"/>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="182"/>
        <source>Restore Image</source>
        <translation>Ganzes Bild zeigen</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="185"/>
        <source>   Restore Image   </source>
        <translation>   Ganzes Bild   </translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="188"/>
        <source>Alt+R</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="229"/>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="232"/>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="273"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="276"/>
        <source>Alt+A</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="317"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="320"/>
        <source>Alt+X</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="443"/>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="770"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="17"/>
        <source>Fly</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="18"/>
        <source>Maple</source>
        <translation>Ahorn</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="19"/>
        <source>New Year</source>
        <translation>Neujahr</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="20"/>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="21"/>
        <source>Fungus</source>
        <translation>Pilze</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="85"/>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Endung einer Bilddatei (.%1)</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="91"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>%1 lässt sich nicht öffnen: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="96"/>
        <source>Cannot open %1: it is not a file.</source>
        <translation>%1 lässt sich nicht öffnen: Das ist keine Datei.</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="101"/>
        <source>Cannot read %1: the file is empty.</source>
        <translation>%1 lässt sich nicht lesen: Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <location filename="../../ui/Application.cpp" line="40"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <location filename="../../ui/Unit1.cpp" line="139"/>
        <source>Steps = %1</source>
        <translation>Züge = %1</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="146"/>
        <source>Tile %1 moved to row %2, column %3.</source>
        <translation>Stein %1 nach Zeile %2, Spalte %3 geschoben.</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="157"/>
        <source>Time: %1 sec</source>
        <translation>Zeit: %1 s</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="180"/>
        <source>   Congratulations! You won!   </source>
        <translation>   Glückwunsch! Sie haben gewonnen!   </translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="354"/>
        <source>Tile %1 cannot move.</source>
        <translation>Stein %1 lässt sich nicht verschieben.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <location filename="../../ui/TileAccessible.cpp" line="19"/>
        <source>Tile %1, row %2, column %3</source>
        <translation>Stein %1, Zeile %2, Spalte %3</translation>
    </message>
</context>
</TS>
