<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Ícone do Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>© 2026 os autores do Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Software gratuito</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick com libwmf, emf2svg</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Usa:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Projeto Tavolux: 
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Embaralhar as peças e começar um jogo</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Restaurar imagem</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Montar de novo a imagem inteira</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Restaurar   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Jogar com uma imagem de um arquivo</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Mostrar a versão e os créditos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Fechar o Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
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
        <translation>Bordo</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Ano-Novo</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Maçãs</translation>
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
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Não foi possível abrir %1: o arquivo não existe.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Não foi possível ler %1: o arquivo está vazio.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Movimentos = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Tempo: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Parabéns! Você venceu!   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Peça %1 movida para a esquerda, para a linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Peça %1 movida para a direita, para a linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Peça %1 movida para cima, para a linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Peça %1 movida para baixo, para a linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Nenhuma peça pode ir para a esquerda.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Nenhuma peça pode ir para a direita.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Nenhuma peça pode ir para cima.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Nenhuma peça pode ir para baixo.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Nenhum jogo em andamento. “Novo jogo” começa um.</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>A peça %1 não pode se mover.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Casa vazia, linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Peça %1, linha %2, coluna %3</translation>
    </message>
</context>
</TS>
