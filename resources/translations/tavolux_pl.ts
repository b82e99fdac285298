<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Ikona programu Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 autorzy Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Program bezpłatny</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Korzysta z:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Projekt Tavolux: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick z libwmf, emf2svg</translation>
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
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Wymieszaj klocki i rozpocznij grę</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Ułóż z powrotem cały obraz</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Cały obraz   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Zagraj z obrazem wczytanym z pliku</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Wczytaj obraz</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Pokaż wersję i informacje o autorach</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Zamknij program Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Mucha</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Klon</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Nowy Rok</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Jabłka</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Grzyb</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Brakuje wbudowanych obrazów lub są one uszkodzone.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>w danych obrazu</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>brakuje pamięci na jeden jego wiersz</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>plików DDS skompresowanych w BC6H, które nie określają, czy wartości mają znak</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>w nagłówku</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>plik JPEG ma ponad %1 przebiegów progresywnych</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>w jednym z jego obrazów</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>plik ma ponad %L1 bloków</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>jego obrazy mają łącznie ponad %L1 bloków</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>to nie jest rozszerzony metaplik</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>w jego rekordach</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>metaplik ma ponad %L1 rekordów</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dzielenie przez zero w arytmetyce zmiennoprzecinkowej</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>dekodowanie zajmuje ponad %1 s czasu procesora</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>plik jest o wiele za mały, by pomieścić deklarowany w nim obraz %1 × %2</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metaplik Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>obraz wymaga więcej niż %1 MB pamięci dozwolonych dla jednego obrazu</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>obraz jest szerszy lub wyższy niż %1 pikseli dozwolonych w tym systemie</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>tego rodzaju obrazów %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>plik nie zawiera żadnego obrazu</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>brakuje modułu dekodera ImageMagick tego programu</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>metaplik ma zbyt wiele kształtów, by narysować go w rozmiarze %1 × %2 pikseli; jego kształty są rysowane łącznie najwyżej na %L3-krotności powierzchni obrazu</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>metaplik ma zbyt wiele kształtów, by narysować go w rozmiarze %1 × %2 pikseli; każdy może wypełnić cały obraz, a jego kształty są rysowane łącznie najwyżej na %L3-krotności powierzchni obrazu</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>brak pamięci do narysowania metapliku</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>rysowanie metapliku trwa zbyt długo</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>brak miejsca na pliki konwertera metaplików</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>nie można uruchomić konwertera metaplików emf2svg-conv</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>konwersja metapliku trwa zbyt długo</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>konwerter metaplików emf2svg-conv nie poradził sobie z nim</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>nie można narysować metapliku</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>obraz jest pusty</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>to nie jest obraz typu %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>plik jest uszkodzony lub niekompletny %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>ten program nie odczytuje %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>obraz jest za duży: %1 × %2 pikseli; obrazy tego rodzaju są wczytywane w całości, najwyżej %L3 Mpx</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>obraz jest za duży: %1 × %2 pikseli; obrazy tego rodzaju są skalowane podczas odczytu, najwyżej %L3 Mpx</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>brakuje pamięci, by go wczytać</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>nie można uruchomić czytnika PNG</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>obraz jest za duży: %1 × %2 pikseli to %L3 KB danych obrazu; obrazy tego rodzaju są rozpakowywane podczas odczytu, najwyżej %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>ikona Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>w jego liście obrazów</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>tego rodzaju obrazów TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>plików TIFF skompresowanych metodą %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>plików TIFF skompresowanych nieznaną metodą</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>%1-bitowych próbek TIFF</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>%1-bitowych próbek TIFF CIE L*a*b*</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>plików TIFF z farbami innymi niż CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>w jego palecie kolorów</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>%1-bitowych zmiennoprzecinkowych próbek TIFF</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>plików TIFF z próbkami zespolonymi</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>plików TIFF z paletą kolorów o ponad 16 bitach lub z próbkami ze znakiem albo zmiennoprzecinkowymi</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>%1-bitowych obrazów JPEG</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>bezstratnych lub hierarchicznych obrazów JPEG</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>to obraz DDS w układzie %1, którego ten program nie odczytuje</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>obrazów Photoshopa, których scalony obraz jest skompresowany metodą ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>obrazów BMP zawierających obraz JPEG lub PNG</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>obrazów BMP o 2 bitach na piksel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>obrazów PCX o %1 bitach na piksel w %2 płaszczyznach</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>brak miejsca na obraz z metapliku</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>obraz w metapliku jest za duży: %1 × %2 pikseli; obrazy metapliku są wczytywane w całości, łącznie najwyżej %L3 Mpx</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>obrazy w metapliku pokrywają zbyt dużo, by narysować je w rozmiarze %1 × %2 pikseli; jego obrazy są rysowane łącznie najwyżej na %L3-krotności powierzchni obrazu</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>kształty metapliku są zbyt duże lub jego pióra zbyt szerokie, by narysować go w rozmiarze %1 × %2 pikseli; jego kształty są rysowane łącznie najwyżej na %L3-krotności powierzchni obrazu</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>metaplik rysuje kształt znacznie większy niż jego %1 × %2 pikseli</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>obrazów JPEG 2000, których kanały różnią się rozmiarem, głębią lub znakiem</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Pixmapa X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Obraz ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Obraz Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Obraz TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Obraz JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Obraz PBM (czarno-biały)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Obraz PGM (odcienie szarości)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Obraz PPM (kolorowy)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Obraz PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Obraz PFM (zmiennoprzecinkowy)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Obraz Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Tekstura DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Obraz GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Obraz JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Animacja MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Obraz JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Mapa bitowa Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metapliki</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Rozszerzone metapliki</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapy bitowe</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Wszystkie obrazy (%1)</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Nieznane rozszerzenie pliku obrazu (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Nie można otworzyć %1: plik nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Nie można otworzyć %1: to nie jest plik.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Nie można odczytać %1: plik jest pusty.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Ruchy = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Czas: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Gratulacje! Wygrana!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Klocek %1 przesunięty w lewo, do wiersza %2, kolumny %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Klocek %1 przesunięty w prawo, do wiersza %2, kolumny %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Klocek %1 przesunięty w górę, do wiersza %2, kolumny %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Klocek %1 przesunięty w dół, do wiersza %2, kolumny %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Żaden klocek nie może się przesunąć w lewo.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Żaden klocek nie może się przesunąć w prawo.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Żaden klocek nie może się przesunąć w górę.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Żaden klocek nie może się przesunąć w dół.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Gra nie jest rozpoczęta. Rozpoczyna ją „Nowa gra”.</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>Klocek %1 nie może się przesunąć.</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Brakuje pamięci na ten obraz.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Puste pole, wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Klocek %1, wiersz %2, kolumna %3</translation>
    </message>
</context>
</TS>
