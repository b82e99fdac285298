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
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6、libjpeg-turbo、libpng、libtiff、ImageMagick（libwmf付き）、emf2svg</translation>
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
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>内蔵の画像が見つからないか、壊れています。</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>画像データ</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>1行分のメモリも足りません</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>符号の有無を示さないBC6H圧縮のDDS</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>JPEGファイルのプログレッシブスキャンが%1回を超えています</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>中の画像のひとつ</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>ファイルのチャンクが%L1個を超えています</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>画像のチャンクが合計%L1個を超えています</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>拡張メタファイルではありません</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>メタファイルのレコードが%L1個を超えています</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無効な浮動小数点演算です</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点のゼロ除算です</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>デコードに%1秒を超えるプロセッサ時間がかかります</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>ファイルが小さすぎて、宣言されている%1×%2の画像を収められません</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windowsメタファイル</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>画像に必要なメモリが、1枚の画像に使える%1 MBを超えています</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>画像の幅または高さが、このシステムで扱える%1ピクセルを超えています</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>この種類の%1画像</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>ファイルに画像が含まれていません</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>このプログラムのImageMagickデコーダーモジュールがありません</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>メタファイルの図形が多すぎて%1×%2ピクセルでは描画できません。図形は合計で画像の面積の最大%L3倍まで描画します</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>メタファイルの図形が多すぎて%1×%2ピクセルでは描画できません。図形はそれぞれ画像全体を塗る可能性があり、合計で画像の面積の最大%L3倍まで描画します</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>メタファイルを描画するためのメモリがありません</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>メタファイルの描画に時間がかかりすぎます</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>メタファイル変換プログラムのファイルを置く場所がありません</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>メタファイル変換プログラムemf2svg-convを起動できません</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>メタファイルの変換に時間がかかりすぎます</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>メタファイル変換プログラムemf2svg-convが処理に失敗しました</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>メタファイルを描画できません</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>%1形式の画像ではありません</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>ファイルの%1が壊れているか、途中で切れています</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>このプログラムは%1に対応していません</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>画像が大きすぎます（%1×%2ピクセル）。この種類の画像は全体を読み込むため、最大%L3メガピクセルです</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>画像が大きすぎます（%1×%2ピクセル）。この種類の画像は読み込みながら縮小するため、最大%L3メガピクセルです</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>PNGの読み込み機能を起動できません</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>画像が大きすぎます（%1×%2ピクセルで画像データが%L3 KB）。この種類の画像は読み込みながら展開するため、最大%L4 KBです</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windowsアイコン</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>画像リスト</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>この種類のTIFF画像</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>%1で圧縮されたTIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>不明な方式で圧縮されたTIFF</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>%1ビットのTIFFサンプル</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>%1ビットのCIE L*a*b* TIFFサンプル</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>CMYK以外のインクを使うTIFF</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>カラーマップ</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>%1ビットの浮動小数点TIFFサンプル</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>複素数サンプルのTIFF</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>16ビットを超える、または符号付きや浮動小数点のサンプルによるカラーマップを持つTIFF</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>%1ビットのJPEG画像</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>ロスレスまたは階層型のJPEG画像</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>%1レイアウトのDDS画像で、このプログラムは対応していません</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>統合画像がZIPで圧縮されたPhotoshop画像</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>JPEG または PNG 画像を含む BMP 画像</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>ピクセルあたり 2 ビットの BMP 画像</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>%2 プレーンでピクセルあたり %1 ビットの PCX 画像</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>メタファイル内の画像を置く場所がありません</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>メタファイル内の画像が大きすぎます（%1×%2ピクセル）。メタファイル内の画像は全体を読み込むため、合計で最大%L3メガピクセルです</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>メタファイル内の画像が覆う範囲が広すぎて%1×%2ピクセルでは描画できません。画像は合計で画像の面積の最大%L3倍まで描画します</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>メタファイルの図形が大きすぎるかペンが太すぎて%1×%2ピクセルでは描画できません。図形は合計で画像の面積の最大%L3倍まで描画します</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>メタファイルが%1×%2ピクセルの画像よりはるかに大きな図形を描画します</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>チャンネルごとにサイズ・ビット深度・符号が異なるJPEG 2000画像</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>X Windowピックスマップ</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>ZSoft Paintbrush画像</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Photoshop画像</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>TIFF画像</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>JPEG 2000画像</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>PBM画像（白黒）</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>PGM画像（グレースケール）</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>PPM画像（カラー）</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>PAM画像</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>PFM画像（浮動小数点）</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Truevision Targa画像</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>DirectDrawテクスチャ</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>GIF画像</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>JPEG画像</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>PNG画像</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>MNGアニメーション</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>JNG画像</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Windowsビットマップ画像</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>メタファイル</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>拡張メタファイル</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>すべての画像 (%1)</translation>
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
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>この画像を読み込むためのメモリが足りません。</translation>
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
