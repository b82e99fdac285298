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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick z libwmf, emf2svg</translation>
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
