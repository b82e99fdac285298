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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick con libwmf, emf2svg</translation>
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
