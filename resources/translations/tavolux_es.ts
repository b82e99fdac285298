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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick con libwmf, emf2svg</translation>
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
