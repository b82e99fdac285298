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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick с libwmf, emf2svg</translation>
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
