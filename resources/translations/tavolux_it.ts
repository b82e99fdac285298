<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Icona di Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 gli autori di Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Software gratuito</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Utilizza:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Progetto Tavolux: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick con libwmf, emf2svg</translation>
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
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Mescola le tessere e inizia una partita</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Ripristina immagine</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Rimetti a posto l’immagine intera</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Ripristina   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Gioca con un’immagine presa da un file</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Mostra la versione e i riconoscimenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Chiudi Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Mosca</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Capodanno</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Mele</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Fungo</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Le immagini incluse mancano o sono danneggiate.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>nei dati dell’immagine</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>non c’è memoria sufficiente per una sua riga</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>DDS compressi con BC6H che non indicano se i valori hanno segno</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>il file non può essere aperto</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>nell’intestazione</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>il file JPEG ha più di %1 scansioni progressive</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>in una delle sue immagini</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>il file ha più di %L1 blocchi</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>le sue immagini hanno più di %L1 blocchi in tutto</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>non è un metafile avanzato</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>nei suoi record</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>il metafile ha più di %L1 record</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>la decodifica richiede più di %1 secondi di tempo del processore</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>il file è troppo piccolo per contenere l’immagine di %1 × %2 pixel che dichiara</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metafile di Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>l’immagine richiede più dei %1 MB di memoria consentiti per un’immagine</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>l’immagine è più larga o più alta dei %1 pixel che questo sistema consente per un’immagine</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>questo tipo di immagine %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>il file non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>manca il modulo di decodifica ImageMagick di questo programma</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>il metafile ha troppe forme da disegnare a %1 × %2 pixel; le sue forme si disegnano fino a %L3 volte l’area dell’immagine in tutto</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>il metafile ha troppe forme da disegnare a %1 × %2 pixel; ognuna può riempire l’immagine intera, e le sue forme si disegnano fino a %L3 volte l’area dell’immagine in tutto</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>memoria insufficiente per disegnare il metafile</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>il disegno del metafile richiede troppo tempo</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>non c’è spazio per i file del convertitore di metafile</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>il convertitore di metafile emf2svg-conv non può essere avviato</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>la conversione del metafile richiede troppo tempo</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>il convertitore di metafile emf2svg-conv non è riuscito a elaborarlo</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>il metafile non può essere disegnato</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>l’immagine è vuota</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>non è un’immagine in formato %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>il file è danneggiato o troncato %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>questo programma non legge %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>l’immagine è troppo grande: %1 × %2 pixel; le immagini di questo tipo si caricano intere, fino a %L3 megapixel</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>l’immagine è troppo grande: %1 × %2 pixel; le immagini di questo tipo si ridimensionano durante la lettura, fino a %L3 megapixel</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>non c’è memoria sufficiente per caricarla</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>il lettore PNG non può essere avviato</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>l’immagine è troppo grande: %1 × %2 pixel occupano %L3 KB di dati dell’immagine; le immagini di questo tipo si decomprimono durante la lettura, fino a %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icona di Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>nel suo elenco di immagini</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>questo tipo di immagine TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>TIFF compressi con %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>TIFF compressi con un metodo sconosciuto</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>campioni TIFF a %1 bit</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>campioni TIFF CIE L*a*b* a %1 bit</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>TIFF con inchiostri diversi da CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>nella sua tavolozza dei colori</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>campioni TIFF in virgola mobile a %1 bit</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>TIFF con campioni a numeri complessi</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>TIFF con una tavolozza dei colori di oltre 16 bit o con campioni con segno o in virgola mobile</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>immagini JPEG a %1 bit</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>immagini JPEG senza perdita o gerarchiche</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>è un’immagine DDS nel layout %1, che questo programma non legge</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>immagini Photoshop la cui immagine unita è compressa con ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>immagini BMP che contengono un’immagine JPEG o PNG</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>immagini BMP a 2 bit per pixel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>immagini PCX a %1 bit per pixel in %2 piani</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>non c’è spazio per un’immagine del metafile</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>un’immagine del metafile è troppo grande: %1 × %2 pixel; le immagini di un metafile si caricano intere, fino a %L3 megapixel in tutto</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>le immagini del metafile coprono troppo per essere disegnate a %1 × %2 pixel; le sue immagini si disegnano fino a %L3 volte l’area dell’immagine in tutto</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>le forme del metafile sono troppo grandi o le sue penne troppo larghe da disegnare a %1 × %2 pixel; le sue forme si disegnano fino a %L3 volte l’area dell’immagine in tutto</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>il metafile disegna una forma molto più grande dei suoi %1 × %2 pixel</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>immagini JPEG 2000 i cui canali differiscono per dimensione, profondità o segno</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Pixmap X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Immagine ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Immagine Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Immagine TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Immagine JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Immagine PBM (bianco e nero)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Immagine PGM (scala di grigi)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Immagine PPM (a colori)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Immagine PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Immagine PFM (virgola mobile)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Immagine Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Texture DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Immagine GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Animazione MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Immagine JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Bitmap di Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metafile</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metafile avanzati</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Tutte le immagini (%1)</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Estensione di file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Impossibile aprire %1: il file non esiste.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Impossibile aprire %1: non è un file.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Impossibile leggere %1: il file è vuoto.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Mosse = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Tempo: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Complimenti! Hai vinto!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Tessera %1 spostata a sinistra, alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Tessera %1 spostata a destra, alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Tessera %1 spostata in alto, alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Tessera %1 spostata in basso, alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Nessuna tessera può spostarsi a sinistra.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Nessuna tessera può spostarsi a destra.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Nessuna tessera può spostarsi in alto.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Nessuna tessera può spostarsi in basso.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Nessuna partita in corso. «Nuova partita» ne inizia una.</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>La tessera %1 non può spostarsi.</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Non c’è memoria sufficiente per questa immagine.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Casella vuota, riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Tessera %1, riga %2, colonna %3</translation>
    </message>
</context>
</TS>
