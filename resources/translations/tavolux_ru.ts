<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Значок Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 авторы Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Бесплатная программа</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Использует:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Проект Tavolux: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick с libwmf, emf2svg</translation>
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
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Перемешать фишки и начать игру</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+Н</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Собрать картинку</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Вернуть картинку в собранный вид</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Собрать   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+С</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Играть с картинкой из файла</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+З</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Показать версию и сведения об авторах</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+О</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Закрыть Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+В</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Муха</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Клён</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Новый год</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Яблоки</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Гриб</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Встроенные картинки отсутствуют или повреждены.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>в данных изображения</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>не хватает памяти даже на одну его строку</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>файлы DDS со сжатием BC6H, в которых не указано, есть ли у значений знак</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>файл не удаётся открыть</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>в заголовке</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>в файле JPEG больше %1 прогрессивных проходов</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>в одном из его изображений</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>в файле больше %L1 блоков</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>в его изображениях всего больше %L1 блоков</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>это не расширенный метафайл</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>в его записях</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>в метафайле больше %L1 записей</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль с плавающей точкой</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>декодирование занимает больше %1 с процессорного времени</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>файл слишком мал, чтобы вместить заявленное в нём изображение %1 × %2</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>метафайл Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>изображению нужно больше %1 МБ памяти, разрешённых для одного изображения</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>изображение шире или выше %1 пикселей, допустимых в этой системе</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>такие изображения %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>в файле нет изображения</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>отсутствует модуль декодера ImageMagick этой программы</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>в метафайле слишком много фигур, чтобы нарисовать его в размере %1 × %2 пикселей; его фигуры рисуются в сумме не больше чем на площади всего рисунка, умноженной на %L3</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>в метафайле слишком много фигур, чтобы нарисовать его в размере %1 × %2 пикселей; каждая может заполнить весь рисунок, а его фигуры рисуются в сумме не больше чем на площади всего рисунка, умноженной на %L3</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>не хватает памяти, чтобы нарисовать метафайл</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>метафайл рисуется слишком долго</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>нет места для файлов конвертера метафайлов</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>не удаётся запустить конвертер метафайлов emf2svg-conv</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>метафайл преобразуется слишком долго</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>конвертер метафайлов emf2svg-conv не справился с ним</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>метафайл не удаётся нарисовать</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>изображение пустое</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>это не изображение в формате %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>файл повреждён или обрезан %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>эта программа не читает %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>изображение слишком велико: %1 × %2 пикселей; изображения этого вида загружаются целиком, не больше %L3 Мп</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>изображение слишком велико: %1 × %2 пикселей; изображения этого вида масштабируются при чтении, не больше %L3 Мп</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>не хватает памяти, чтобы его загрузить</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>не удаётся запустить модуль чтения PNG</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>изображение слишком велико: %1 × %2 пикселей — это %L3 КБ данных изображения; изображения этого вида распаковываются при чтении, не больше %L4 КБ</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>значок Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>в его списке изображений</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>такие изображения TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>файлы TIFF со сжатием %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>файлы TIFF с неизвестным методом сжатия</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>%1-битные отсчёты TIFF</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>%1-битные отсчёты TIFF CIE L*a*b*</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>файлы TIFF с красками, отличными от CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>в его цветовой палитре</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>%1-битные отсчёты TIFF с плавающей точкой</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>файлы TIFF с комплексными отсчётами</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>файлы TIFF с палитрой больше 16 бит или с отсчётами со знаком или с плавающей точкой</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>%1-битные изображения JPEG</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>изображения JPEG без потерь или с иерархическим кодированием</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>это изображение DDS с раскладкой %1, которую эта программа не читает</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>изображения Photoshop, в которых сведённое изображение сжато методом ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>изображения BMP с изображением JPEG или PNG внутри</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>изображения BMP с 2 битами на пиксель</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>изображения PCX с %1 бит на пиксель в %2 плоскостях</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>нет места для изображения из метафайла</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>изображение в метафайле слишком велико: %1 × %2 пикселей; изображения метафайла загружаются целиком, в сумме не больше %L3 Мп</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>изображения в метафайле занимают слишком большую площадь, чтобы нарисовать метафайл в размере %1 × %2 пикселей; его изображения рисуются в сумме не больше чем на площади всего рисунка, умноженной на %L3</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>фигуры метафайла слишком велики или его перья слишком широкие, чтобы нарисовать его в размере %1 × %2 пикселей; его фигуры рисуются в сумме не больше чем на площади всего рисунка, умноженной на %L3</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>метафайл рисует фигуру намного больше своих %1 × %2 пикселей</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>изображения JPEG 2000, каналы которых различаются размером, глубиной или знаком</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Растровое изображение X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Изображение ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Изображение Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Изображение TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Изображение JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Изображение PBM (чёрно-белое)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Изображение PGM (оттенки серого)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Изображение PPM (цветное)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Изображение PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Изображение PFM (с плавающей точкой)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Изображение Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Текстура DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Изображение GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Изображение JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Анимация MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Изображение JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Точечный рисунок Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Метафайлы</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Расширенные метафайлы</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Все изображения (%1)</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Неизвестное расширение файла изображения (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Не удаётся открыть %1: файл не существует.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Не удаётся открыть %1: это не файл.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Не удаётся прочитать %1: файл пуст.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Ходы = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Время: %1 с</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Поздравляем! Вы победили!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута влево, в строку %2, столбец %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вправо, в строку %2, столбец %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вверх, в строку %2, столбец %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Фишка %1 сдвинута вниз, в строку %2, столбец %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Ни одну фишку нельзя сдвинуть влево.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Ни одну фишку нельзя сдвинуть вправо.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Ни одну фишку нельзя сдвинуть вверх.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Ни одну фишку нельзя сдвинуть вниз.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Игра не начата. Начать её можно кнопкой «Новая игра».</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>Фишку %1 нельзя сдвинуть.</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Не хватает памяти для этого изображения.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Пустая клетка, строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Фишка %1, строка %2, столбец %3</translation>
    </message>
</context>
</TS>
