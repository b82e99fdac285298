<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Tavoluxのアイコン</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 Tavoluxの作者</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>フリーウェア</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6、libjpeg-turbo、libpng、ImageMagick（libwmf付き）、emf2svg</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>使用ライブラリ：</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Web：%1</translation>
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
        <translation>新しいゲーム(N)</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>タイルを混ぜてゲームを始めます</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>完成図に戻す</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>タイルを元の位置に戻して絵を完成させます</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   完成図に戻す(R)   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>ファイルの画像で遊びます</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>画像を開く(L)</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>バージョンとクレジットを表示します</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報(A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Tavoluxを終了します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了(X)</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>ハエ</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>カエデ</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>新年</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>リンゴ</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>キノコ</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>画像ファイルの拡張子（.%1）が不明です</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>「%1」を開けません：ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>「%1」を開けません：ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>「%1」を読み込めません：ファイルが空です。</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>手数 = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>時間：%1秒</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   おめでとうございます！パズルが完成しました！   </translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>タイル%1が左へ移動しました（%2行目、%3列目）。</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>タイル%1が右へ移動しました（%2行目、%3列目）。</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>タイル%1が上へ移動しました（%2行目、%3列目）。</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>タイル%1が下へ移動しました（%2行目、%3列目）。</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>左へ動かせるタイルはありません。</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>右へ動かせるタイルはありません。</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>上へ動かせるタイルはありません。</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>下へ動かせるタイルはありません。</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>ゲームは始まっていません。「新しいゲーム」で始められます。</translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>タイル%1は動かせません。</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>空き、%1行目、%2列目</translation>
    </message>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>タイル%1、%2行目、%3列目</translation>
    </message>
</context>
</TS>
