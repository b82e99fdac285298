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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6、libjpeg-turbo、libpng、ImageMagick（含 libwmf）、emf2svg</translation>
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
