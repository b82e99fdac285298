<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Tavolux-Symbol</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 die Tavolux-Autoren</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick mit libwmf, emf2svg</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Verwendet:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Tavolux-Projekt: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Ganzes Bild   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Die Steine mischen und ein Spiel beginnen</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Das ganze Bild wieder zusammensetzen</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Mit einem Bild aus einer Datei spielen</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Version und Mitwirkende zeigen</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Tavolux schließen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Ahorn</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Neujahr</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Pilze</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Endung einer Bilddatei (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>%1 lässt sich nicht öffnen: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>%1 lässt sich nicht öffnen: Das ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>%1 lässt sich nicht lesen: Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Züge = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Zeit: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Glückwunsch! Sie haben gewonnen!   </translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>Stein %1 lässt sich nicht verschieben.</translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Stein %1 nach links in Zeile %2, Spalte %3 geschoben.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Stein %1 nach rechts in Zeile %2, Spalte %3 geschoben.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Stein %1 nach oben in Zeile %2, Spalte %3 geschoben.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Stein %1 nach unten in Zeile %2, Spalte %3 geschoben.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Kein Stein lässt sich nach links schieben.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Kein Stein lässt sich nach rechts schieben.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Kein Stein lässt sich nach oben schieben.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Kein Stein lässt sich nach unten schieben.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Es läuft kein Spiel. „Neues Spiel“ beginnt eines.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Stein %1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Leer, Zeile %1, Spalte %2</translation>
    </message>
</context>
</TS>
