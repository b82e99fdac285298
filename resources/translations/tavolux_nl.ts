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
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick met libwmf, emf2svg</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick, GDI</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick, GDI</translation>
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
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>De ingebouwde afbeeldingen ontbreken of zijn beschadigd.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>in de beeldgegevens</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>er is niet genoeg geheugen voor één rij ervan</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>DDS gecomprimeerd met BC6H die niet aangeeft of de waarden een teken hebben</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>in de header</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>het JPEG-bestand heeft meer dan %1 progressieve scans</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>in een van de afbeeldingen erin</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>het bestand heeft meer dan %L1 blokken</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>de afbeeldingen erin hebben samen meer dan %L1 blokken</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>het is geen uitgebreid metabestand</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>in de records</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>het metabestand heeft meer dan %L1 records</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul bij drijvende komma</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>het decoderen kost meer dan %1 seconden processortijd</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>het bestand is veel te klein voor de afbeelding van %1 × %2 pixels die het aangeeft</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-metabestand</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>de afbeelding heeft meer nodig dan de %1 MB geheugen die een afbeelding mag gebruiken</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>de afbeelding is breder of hoger dan de %1 pixels die dit systeem een afbeelding toestaat</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>dit soort %1-afbeelding</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>het bestand bevat geen afbeelding</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>de ImageMagick-decodermodule van dit programma ontbreekt</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>het metabestand heeft te veel vormen om op %1 × %2 pixels te tekenen; zijn vormen worden samen tot %L3 keer de oppervlakte van de afbeelding getekend</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>het metabestand heeft te veel vormen om op %1 × %2 pixels te tekenen; elke vorm kan de hele afbeelding vullen, en zijn vormen worden samen tot %L3 keer de oppervlakte van de afbeelding getekend</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>geen geheugen om het metabestand te tekenen</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>het tekenen van het metabestand duurt te lang</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>geen ruimte voor de bestanden van de metabestandconverter</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>de metabestandconverter emf2svg-conv kan niet worden gestart</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>het converteren van het metabestand duurt te lang</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>de metabestandconverter emf2svg-conv is erop mislukt</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>het metabestand kan niet worden getekend</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>de afbeelding is leeg</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>het is geen afbeelding van het type %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>het bestand is %1 beschadigd of afgekapt</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>dit programma kan %1 niet lezen</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>de afbeelding is te groot: %1 × %2 pixels; afbeeldingen van deze soort worden in hun geheel geladen, tot %L3 megapixels</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>de afbeelding is te groot: %1 × %2 pixels; afbeeldingen van deze soort worden tijdens het lezen geschaald, tot %L3 megapixels</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>er is niet genoeg geheugen om het te laden</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>de PNG-lezer kan niet worden gestart</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>de afbeelding is te groot: %1 × %2 pixels bevatten %L3 kB beeldgegevens; afbeeldingen van deze soort worden tijdens het lezen uitgepakt, tot %L4 kB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows-pictogram</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>in de lijst met afbeeldingen</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>dit soort TIFF-afbeelding</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>TIFF gecomprimeerd met %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>TIFF gecomprimeerd met een onbekende methode</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>TIFF-samples van %1 bits</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>CIE L*a*b*-TIFF-samples van %1 bits</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>TIFF met andere inkten dan CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>in de kleurentabel</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>TIFF-samples met drijvende komma van %1 bits</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>TIFF met samples van complexe getallen</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>TIFF met een kleurentabel van meer dan 16 bits of met samples met teken of met drijvende komma</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>JPEG-afbeeldingen van %1 bits</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>verliesloze of hiërarchische JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>het is een DDS-afbeelding in de indeling %1, die dit programma niet kan lezen</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>Photoshop-afbeeldingen waarvan de samengevoegde afbeelding met ZIP is gecomprimeerd</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>BMP-afbeeldingen met een JPEG- of PNG-afbeelding erin</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>BMP-afbeeldingen met 2 bits per pixel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>PCX-afbeeldingen met %1 bits per pixel in %2 vlakken</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>geen ruimte voor een afbeelding in het metabestand</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>een afbeelding in het metabestand is te groot: %1 × %2 pixels; de afbeeldingen van een metabestand worden in hun geheel geladen, samen tot %L3 megapixels</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>de afbeeldingen in het metabestand bedekken te veel om op %1 × %2 pixels te tekenen; zijn afbeeldingen worden samen tot %L3 keer de oppervlakte van de afbeelding getekend</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>de vormen van het metabestand zijn te groot of zijn pennen te breed om op %1 × %2 pixels te tekenen; zijn vormen worden samen tot %L3 keer de oppervlakte van de afbeelding getekend</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>het metabestand tekent een vorm die veel groter is dan zijn %1 × %2 pixels</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>JPEG 2000-afbeeldingen waarvan de kanalen verschillen in grootte, diepte of teken</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>X Window-pixmap</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>ZSoft Paintbrush-afbeelding</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Photoshop-afbeelding</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>TIFF-afbeelding</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>JPEG 2000-afbeelding</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>PBM-afbeelding (zwart-wit)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>PGM-afbeelding (grijstinten)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>PPM-afbeelding (kleur)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>PAM-afbeelding</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>PFM-afbeelding (drijvende komma)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Truevision Targa-afbeelding</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>DirectDraw-textuur</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>GIF-afbeelding</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>JPEG-afbeelding</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>MNG-animatie</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>JNG-afbeelding</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Windows-bitmap</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metabestanden</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Uitgebreide metabestanden</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Alle afbeeldingen (%1)</translation>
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
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Er is niet genoeg geheugen voor deze afbeelding.</translation>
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
