<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Pictogram van Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>© 2026 de auteurs van Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratis software</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick met libwmf, emf2svg</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Gebruikt:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Tavolux-project: 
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
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>De tegels schudden en een spel beginnen</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Afbeelding herstellen</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>De hele afbeelding terugzetten</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Herstellen   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Spelen met een afbeelding uit een bestand</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>De versie en de vermeldingen tonen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Tavolux afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Vlieg</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Esdoorn</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Nieuwjaar</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Zwam</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Onbekende extensie voor een afbeeldingsbestand (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Kan %1 niet openen: het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Kan %1 niet openen: het is geen bestand.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Kan %1 niet lezen: het bestand is leeg.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Zetten = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Tijd: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Gefeliciteerd! Je hebt gewonnen!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Tegel %1 naar links geschoven, naar rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Tegel %1 naar rechts geschoven, naar rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Tegel %1 omhoog geschoven, naar rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Tegel %1 omlaag geschoven, naar rij %2, kolom %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Geen enkele tegel kan naar links.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Geen enkele tegel kan naar rechts.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Geen enkele tegel kan omhoog.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Geen enkele tegel kan omlaag.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Er loopt geen spel. “Nieuw spel” begint er een.</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>Tegel %1 kan niet schuiven.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Leeg vak, rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Tegel %1, rij %2, kolom %3</translation>
    </message>
</context>
</TS>
