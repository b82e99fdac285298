<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Icono de Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>© 2026 los autores de Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Programa gratuito</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Utiliza:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Proyecto Tavolux: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Mezclar las fichas y empezar una partida</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Imagen entera</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Volver a colocar la imagen entera</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Imagen entera   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Jugar con una imagen de un archivo</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Mostrar la versión y los créditos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Cerrar Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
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
        <translation>Arce</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Año Nuevo</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Manzanas</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Hongo</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Faltan las imágenes incluidas o están dañadas.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>en sus datos de imagen</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>no hay memoria suficiente para una de sus filas</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>DDS comprimidos con BC6H que no indican si sus valores tienen signo</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>en su encabezado</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>el archivo JPEG tiene más de %1 pasadas progresivas</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>en una de sus imágenes</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>el archivo tiene más de %L1 bloques</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>sus imágenes tienen más de %L1 bloques en total</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>no es un metarchivo mejorado</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>en sus registros</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>el metarchivo tiene más de %L1 registros</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>la decodificación tarda más de %1 segundos de tiempo de procesador</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>el archivo es demasiado pequeño para contener la imagen de %1 × %2 píxeles que declara</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarchivo de Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>la imagen necesita más de los %1 MB de memoria que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>la imagen es más ancha o más alta que los %1 píxeles que este sistema permite a una imagen</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>este tipo de imagen %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>el archivo no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>falta el módulo decodificador de ImageMagick de este programa</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>el metarchivo tiene demasiadas formas para dibujarlo a %1 × %2 píxeles; sus formas se dibujan hasta %L3 veces el área de la imagen en total</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>el metarchivo tiene demasiadas formas para dibujarlo a %1 × %2 píxeles; cada una puede llenar la imagen entera, y sus formas se dibujan hasta %L3 veces el área de la imagen en total</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>no hay memoria para dibujar el metarchivo</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>el metarchivo tarda demasiado en dibujarse</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>no hay espacio para los archivos del conversor de metarchivos</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>no se puede iniciar el conversor de metarchivos emf2svg-conv</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>el metarchivo tarda demasiado en convertirse</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>el conversor de metarchivos emf2svg-conv ha fallado con él</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>no se puede dibujar el metarchivo</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>la imagen está vacía</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>no es una imagen en formato %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>el archivo está dañado o incompleto %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>este programa no lee %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>la imagen es demasiado grande: %1 × %2 píxeles; las imágenes de este tipo se cargan enteras, hasta %L3 megapíxeles</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>la imagen es demasiado grande: %1 × %2 píxeles; las imágenes de este tipo se escalan mientras se leen, hasta %L3 megapíxeles</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>no hay memoria suficiente para cargarla</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>no se puede iniciar el lector de PNG</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>la imagen es demasiado grande: %1 × %2 píxeles ocupan %L3 KB de datos de imagen; las imágenes de este tipo se descomprimen mientras se leen, hasta %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icono de Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>en su lista de imágenes</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>este tipo de imagen TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>TIFF comprimidos con %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>TIFF comprimidos con un método desconocido</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>muestras TIFF de %1 bits</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>muestras TIFF CIE L*a*b* de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>TIFF con tintas distintas de CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>en su paleta de colores</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>muestras TIFF de coma flotante de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>TIFF con muestras de números complejos</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>TIFF con una paleta de colores de más de 16 bits o de muestras con signo o de coma flotante</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>imágenes JPEG de %1 bits</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>imágenes JPEG sin pérdida o jerárquicas</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>es una imagen DDS con la disposición %1, que este programa no lee</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>imágenes de Photoshop cuya imagen combinada está comprimida con ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>imágenes BMP con una imagen JPEG o PNG dentro</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>imágenes BMP de 2 bits por píxel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>imágenes PCX de %1 bits por píxel en %2 planos</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>no hay espacio para una imagen del metarchivo</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>una imagen del metarchivo es demasiado grande: %1 × %2 píxeles; las imágenes de un metarchivo se cargan enteras, hasta %L3 megapíxeles en total</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>las imágenes del metarchivo cubren demasiado para dibujarlas a %1 × %2 píxeles; sus imágenes se dibujan hasta %L3 veces el área de la imagen en total</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>las formas del metarchivo son demasiado grandes o sus lápices demasiado anchos para dibujarlo a %1 × %2 píxeles; sus formas se dibujan hasta %L3 veces el área de la imagen en total</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>el metarchivo dibuja una forma mucho mayor que sus %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>imágenes JPEG 2000 cuyos canales difieren en tamaño, profundidad o signo</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Pixmap de X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Imagen de ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Imagen de Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Imagen TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Imagen JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Imagen PBM (blanco y negro)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Imagen PGM (escala de grises)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Imagen PPM (color)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Imagen PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Imagen PFM (coma flotante)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Imagen Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Textura DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Imagen GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Animación MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Imagen JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Mapa de bits de Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarchivos</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarchivos mejorados</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas las imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>No se puede abrir %1: el archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>No se puede abrir %1: no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>No se puede leer %1: el archivo está vacío.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Movimientos = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Tiempo: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   ¡Felicidades! ¡Has ganado!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Ficha %1 movida a la izquierda, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Ficha %1 movida a la derecha, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Ficha %1 movida hacia arriba, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Ficha %1 movida hacia abajo, a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Ninguna ficha puede moverse a la izquierda.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Ninguna ficha puede moverse a la derecha.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Ninguna ficha puede moverse hacia arriba.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Ninguna ficha puede moverse hacia abajo.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>No hay ninguna partida en curso. «Nueva partida» empieza una.</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>La ficha %1 no puede moverse.</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>No hay memoria suficiente para esta imagen.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Casilla vacía, fila %1, columna %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Ficha %1, fila %2, columna %3</translation>
    </message>
</context>
</TS>
