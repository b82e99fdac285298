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
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick com libwmf, emf2svg</translation>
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
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>As imagens incluídas estão faltando ou danificadas.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>nos dados da imagem</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>não há memória suficiente para uma linha dela</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>DDS compactados com BC6H que não indicam se os valores têm sinal</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>no cabeçalho</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>o arquivo JPEG tem mais de %1 varreduras progressivas</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>em uma de suas imagens</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>o arquivo tem mais de %L1 blocos</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>suas imagens têm mais de %L1 blocos no total</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>não é um metarquivo avançado</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>nos registros</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>o metarquivo tem mais de %L1 registros</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em ponto flutuante</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>a decodificação leva mais de %1 segundos de tempo do processador</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>o arquivo é pequeno demais para conter a imagem de %1 × %2 pixels que declara</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarquivo do Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>a imagem precisa de mais do que os %1 MB de memória permitidos para uma imagem</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>a imagem é mais larga ou mais alta do que os %1 pixels que este sistema permite para uma imagem</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>este tipo de imagem %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>o arquivo não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>o módulo decodificador ImageMagick deste programa está faltando</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>o metarquivo tem formas demais para ser desenhado em %1 × %2 pixels; suas formas são desenhadas até %L3 vezes a área da imagem no total</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>o metarquivo tem formas demais para ser desenhado em %1 × %2 pixels; cada uma pode preencher a imagem inteira, e suas formas são desenhadas até %L3 vezes a área da imagem no total</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>não há memória para desenhar o metarquivo</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>o desenho do metarquivo demora demais</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>não há espaço para os arquivos do conversor de metarquivos</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>não é possível iniciar o conversor de metarquivos emf2svg-conv</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>a conversão do metarquivo demora demais</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>o conversor de metarquivos emf2svg-conv falhou com ele</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>não é possível desenhar o metarquivo</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>a imagem está vazia</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>não é uma imagem no formato %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>o arquivo está danificado ou incompleto %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>este programa não lê %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>a imagem é grande demais: %1 × %2 pixels; imagens deste tipo são carregadas inteiras, até %L3 megapixels</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>a imagem é grande demais: %1 × %2 pixels; imagens deste tipo são redimensionadas durante a leitura, até %L3 megapixels</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>não há memória suficiente para carregá-la</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>não é possível iniciar o leitor de PNG</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>a imagem é grande demais: %1 × %2 pixels ocupam %L3 KB de dados de imagem; imagens deste tipo são descompactadas durante a leitura, até %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>ícone do Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>na lista de imagens</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>este tipo de imagem TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>TIFF compactados com %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>TIFF compactados com um método desconhecido</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>amostras TIFF de %1 bits</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>amostras TIFF CIE L*a*b* de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>TIFF com tintas diferentes de CMYK</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>no mapa de cores</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>amostras TIFF de ponto flutuante de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>TIFF com amostras de números complexos</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>TIFF com mapa de cores de mais de 16 bits ou de amostras com sinal ou de ponto flutuante</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>imagens JPEG de %1 bits</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>imagens JPEG sem perdas ou hierárquicas</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>é uma imagem DDS no layout %1, que este programa não lê</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>imagens do Photoshop cuja imagem mesclada está compactada com ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>imagens BMP com uma imagem JPEG ou PNG dentro</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>imagens BMP de 2 bits por pixel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>imagens PCX de %1 bits por pixel em %2 planos</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>não há espaço para uma imagem do metarquivo</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>uma imagem do metarquivo é grande demais: %1 × %2 pixels; as imagens de um metarquivo são carregadas inteiras, até %L3 megapixels no total</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>as imagens do metarquivo cobrem área demais para serem desenhadas em %1 × %2 pixels; suas imagens são desenhadas até %L3 vezes a área da imagem no total</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>as formas do metarquivo são grandes demais ou suas canetas largas demais para ser desenhado em %1 × %2 pixels; suas formas são desenhadas até %L3 vezes a área da imagem no total</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>o metarquivo desenha uma forma muito maior que seus %1 × %2 pixels</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>imagens JPEG 2000 cujos canais diferem em tamanho, profundidade ou sinal</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Pixmap do X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Imagem do ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Imagem do Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Imagem TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Imagem JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Imagem PBM (preto e branco)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Imagem PGM (tons de cinza)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Imagem PPM (colorida)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Imagem PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Imagem PFM (ponto flutuante)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Imagem Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Textura DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Imagem GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Animação MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Imagem JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Bitmap do Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarquivos</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarquivos avançados</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas as imagens (%1)</translation>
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
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>Não há memória suficiente para esta imagem.</translation>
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
