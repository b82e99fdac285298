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
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick mit libwmf, emf2svg</translation>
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
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Die eingebauten Bilder fehlen oder sind beschädigt.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>in den Bilddaten</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>Für eine ihrer Zeilen reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>DDS mit BC6H-Kompression ohne Angabe, ob die Werte ein Vorzeichen haben,</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>im Dateikopf</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>Die JPEG-Datei hat mehr als %1 progressive Durchgänge</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>in einem ihrer Bilder</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>Die Datei hat mehr als %L1 Blöcke</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>Ihre Bilder haben zusammen mehr als %L1 Blöcke</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>Das ist keine erweiterte Metadatei</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>in ihren Datensätzen</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>Die Metadatei hat mehr als %L1 Datensätze</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>Das Dekodieren braucht mehr als %1 Sekunden Rechenzeit</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>Die Datei ist viel zu klein für das Bild von %1 × %2 Pixeln, das sie angibt</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>Das Bild braucht mehr als die %1 MB Speicher, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>Das Bild ist breiter oder höher als die %1 Pixel, die dieses System einem Bild erlaubt</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>diese Art von %1-Bild</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>Die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>Das ImageMagick-Modul dieses Programms fehlt</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>Die Metadatei hat zu viele Formen, um sie mit %1 × %2 Pixeln zu zeichnen; ihre Formen werden zusammen bis zur %L3-fachen Fläche des Bildes gezeichnet</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>Die Metadatei hat zu viele Formen, um sie mit %1 × %2 Pixeln zu zeichnen; jede kann das ganze Bild füllen, und ihre Formen werden zusammen bis zur %L3-fachen Fläche des Bildes gezeichnet</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>Zum Zeichnen der Metadatei fehlt der Speicher</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>Das Zeichnen der Metadatei dauert zu lange</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>Für die Dateien des Metadatei-Umwandlers ist kein Platz</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>Der Metadatei-Umwandler emf2svg-conv lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>Das Umwandeln der Metadatei dauert zu lange</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>Der Metadatei-Umwandler emf2svg-conv ist daran gescheitert</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>Die Metadatei lässt sich nicht zeichnen</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>Das Bild ist leer</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>Das ist kein Bild im Format %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>Die Datei ist %1 beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>Dieses Programm kann %1 nicht lesen</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>Das Bild ist zu groß: %1 × %2 Pixel; Bilder dieser Art werden ganz geladen, bis zu %L3 Megapixel</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>Das Bild ist zu groß: %1 × %2 Pixel; Bilder dieser Art werden beim Lesen skaliert, bis zu %L3 Megapixel</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>Zum Laden reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>Der PNG-Leser lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>Das Bild ist zu groß: %1 × %2 Pixel sind %L3 KB Bilddaten; Bilder dieser Art werden beim Lesen entpackt, bis zu %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows-Symbol</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>in ihrer Bilderliste</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>diese Art von TIFF-Bild</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>TIFF mit %1-Kompression</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>TIFF mit unbekannter Kompression</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>TIFF mit %1-Bit-Werten</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>TIFF mit CIE-L*a*b*-Werten zu %1 Bit</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>TIFF mit anderen Druckfarben als CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>in ihrer Farbtabelle</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>Die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>Es ist ein DDS-Bild im Layout %1, das dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>Photoshop-Bilder, deren zusammengefügtes Bild mit ZIP komprimiert ist</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>BMP-Bilder mit einem JPEG- oder PNG-Bild darin</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>BMP-Bilder mit 2 Bit pro Pixel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>PCX-Bilder mit %1 Bit pro Pixel in %2 Ebenen</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>JPEG-Bilder mit %1 Bit</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>verlustfreie oder hierarchische JPEG-Bilder</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>TIFF mit %1-Bit-Gleitkommawerten</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>TIFF mit komplexen Zahlen als Werten</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>TIFF mit einer Farbtabelle von mehr als 16 Bit oder aus vorzeichenbehafteten oder Gleitkommawerten</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>Für ein Bild in der Metadatei ist kein Platz</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>Ein Bild in der Metadatei ist zu groß: %1 × %2 Pixel; die Bilder einer Metadatei werden ganz geladen, zusammen bis zu %L3 Megapixel</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>Die Bilder in der Metadatei bedecken zu viel, um sie mit %1 × %2 Pixeln zu zeichnen; ihre Bilder werden zusammen bis zur %L3-fachen Fläche des Bildes gezeichnet</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>Die Formen der Metadatei sind zu groß oder ihre Stifte zu breit, um sie mit %1 × %2 Pixeln zu zeichnen; ihre Formen werden zusammen bis zur %L3-fachen Fläche des Bildes gezeichnet</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>Die Metadatei zeichnet eine Form, die weit größer ist als ihre %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>JPEG-2000-Bilder, deren Kanäle sich in Größe, Tiefe oder Vorzeichen unterscheiden</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>X-Window-Pixmap</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>ZSoft-Paintbrush-Bild</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Photoshop-Bild</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Portable Bitmap (Schwarzweiß)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Portable Graymap (Graustufen)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Portable Pixmap (Farbe)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Portable Arbitrary Map (beliebig)</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Portable Floatmap (Gleitkomma)</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>MNG-Animation</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>JNG-Bild</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Windows-Bitmap</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metadateien</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Erweiterte Metadateien</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Truevision-Targa-Bild</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>DirectDraw-Textur</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>JPEG-Bild</translation>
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
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Für dieses Bild reicht der Speicher nicht.</translation>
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
