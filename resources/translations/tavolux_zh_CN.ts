<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Tavolux 图标</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 Tavolux 作者</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>免费软件</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>使用：</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>项目主页：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6、libjpeg-turbo、libpng、libtiff、ImageMagick（含 libwmf）、emf2svg</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick, GDI</source>
        <translation>Qt 6、libjpeg-turbo、libpng、libtiff、ImageMagick、GDI</translation>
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
        <translation>新游戏(N)</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>打乱方块，开始新游戏</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>还原图片</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>把方块放回原位，拼出完整图片</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   还原图片(R)   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>用文件中的图片来玩</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>打开图片(L)</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>显示版本和致谢</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于(A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>关闭 Tavolux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出(X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>拼图板</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>苍蝇</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>枫叶</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>新年</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>苹果</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>蘑菇</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>内置图片缺失或已损坏。</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>图像数据</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>内存不足，连一行都无法容纳</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>未说明是否带符号的 BC6H 压缩 DDS</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>JPEG 文件的渐进式扫描超过 %1 次</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>其中一幅图像</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>文件的数据块超过 %L1 个</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>其中图像的数据块总共超过 %L1 个</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>它不是增强型图元文件</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>图元文件的记录超过 %L1 条</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点除以零</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>解码所需的处理器时间超过 %1 秒</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>文件太小，无法容纳它声明的 %1×%2 图片</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows 图元文件</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>图片所需内存超过单张图片允许使用的 %1 MB</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>图片的宽度或高度超过了本系统允许的 %1 像素</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>此类 %1 图片</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>文件中没有图片</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>缺少本程序的 ImageMagick 解码模块</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>图元文件的图形太多，无法以 %1×%2 像素绘制；其图形合计最多绘制图片面积的 %L3 倍</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>图元文件的图形太多，无法以 %1×%2 像素绘制；每个图形都可能填满整幅图片，其图形合计最多绘制图片面积的 %L3 倍</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>内存不足，无法绘制图元文件</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>绘制图元文件耗时过长</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>没有空间存放图元文件转换器的文件</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>无法启动图元文件转换器 emf2svg-conv</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>转换图元文件耗时过长</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>图元文件转换器 emf2svg-conv 处理失败</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>无法绘制图元文件</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>图片为空</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>它不是 %1 图片</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>文件在%1处已损坏或被截断</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>本程序无法读取%1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>图片太大（%1×%2 像素）；这类图片要整幅载入，最多 %L3 百万像素</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>图片太大（%1×%2 像素）；这类图片边读取边缩放，最多 %L3 百万像素</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>内存不足，无法载入</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>无法启动 PNG 读取器</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>图片太大（%1×%2 像素，图像数据 %L3 KB）；这类图片边读取边解压，最多 %L4 KB</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows 图标</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>图片列表</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>此类 TIFF 图片</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>以 %1 压缩的 TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>以未知方式压缩的 TIFF</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>%1 位 TIFF 采样</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>%1 位 CIE L*a*b* TIFF 采样</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>使用 CMYK 以外油墨的 TIFF</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>%1 位浮点 TIFF 采样</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>复数采样的 TIFF</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>调色板超过 16 位或使用带符号、浮点采样的 TIFF</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>%1 位 JPEG 图片</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>无损或分层 JPEG 图片</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>它是 %1 布局的 DDS 图片，本程序无法读取</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>合并图像以 ZIP 压缩的 Photoshop 图像</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>内含 JPEG 或 PNG 图片的 BMP 图片</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>每像素 2 位的 BMP 图片</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>每像素 %1 位、%2 个平面的 PCX 图片</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>没有空间存放图元文件中的图片</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>图元文件中的图片太大（%1×%2 像素）；图元文件中的图片要整幅载入，合计最多 %L3 百万像素</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>图元文件中的图片覆盖范围太大，无法以 %1×%2 像素绘制；其图片合计最多绘制图片面积的 %L3 倍</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>图元文件的图形太大或画笔太宽，无法以 %1×%2 像素绘制；其图形合计最多绘制图片面积的 %L3 倍</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>图元文件绘制的图形远大于其 %1×%2 像素</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>各通道的尺寸、位深或符号不一致的 JPEG 2000 图片</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>X Window 像素图</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>ZSoft Paintbrush 图像</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Photoshop 图像</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>TIFF 图像</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>JPEG 2000 图像</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>PBM 图像（黑白）</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>PGM 图像（灰度）</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>PPM 图像（彩色）</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>PAM 图像</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>PFM 图像（浮点）</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Truevision Targa 图像</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>DirectDraw 纹理</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>GIF 图像</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>MNG 动画</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>JNG 图像</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Windows 位图</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>图元文件</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>增强型图元文件</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>未知的图片文件扩展名（.%1）</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>无法打开 %1：文件不存在。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>无法打开 %1：它不是文件。</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>无法读取 %1：文件为空。</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>步数 = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>时间：%1 秒</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   恭喜！你赢了！   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>方块 %1 已左移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>方块 %1 已右移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>方块 %1 已上移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>方块 %1 已下移到第 %2 行第 %3 列。</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>没有方块可以向左移动。</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>没有方块可以向右移动。</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>没有方块可以向上移动。</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>没有方块可以向下移动。</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>当前没有进行中的游戏。点击“新游戏”即可开始。</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>方块 %1 无法移动。</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>内存不足，无法载入这张图片。</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>空位，第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>方块 %1，第 %2 行第 %3 列</translation>
    </message>
</context>
</TS>
