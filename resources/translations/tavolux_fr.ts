<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tavolux icon</source>
        <translation>Icône de Tavolux</translation>
    </message>
    <message>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 les auteurs de Tavolux</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratuiciel</translation>
    </message>
    <message>
        <source>Uses:</source>
        <translation>Utilise&#xa0;:</translation>
    </message>
    <message>
        <source>Tavolux project: 
%1</source>
        <translation>Projet Tavolux&#xa0;: 
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick avec libwmf, emf2svg</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Restore Image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>   Restore Image   </source>
        <translation>   Image entière   </translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+Q</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Shuffle the tiles and start a game</source>
        <translation>Mélanger les pièces et commencer une partie</translation>
    </message>
    <message>
        <source>Put the whole picture back</source>
        <translation>Remettre l’image entière en place</translation>
    </message>
    <message>
        <source>Play with a picture from a file</source>
        <translation>Jouer avec l’image d’un fichier</translation>
    </message>
    <message>
        <source>Show the version and credits</source>
        <translation>Afficher la version et les crédits</translation>
    </message>
    <message>
        <source>Close Tavolux</source>
        <translation>Fermer Tavolux</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <source>Fly</source>
        <translation>Mouche</translation>
    </message>
    <message>
        <source>Maple</source>
        <translation>Érable</translation>
    </message>
    <message>
        <source>New Year</source>
        <translation>Nouvel An</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Pommes</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Champignon</translation>
    </message>
    <message>
        <source>The built-in pictures are missing or damaged.</source>
        <translation>Les images intégrées sont absentes ou endommagées.</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureError</name>
    <message>
        <source>in its picture data</source>
        <translation>dans ses données d’image</translation>
    </message>
    <message>
        <source>there is not enough memory for a row of it</source>
        <translation>la mémoire ne suffit pas pour une de ses lignes</translation>
    </message>
    <message>
        <source>DDS compressed with BC6H that does not say whether it is signed</source>
        <translation>les DDS compressés en BC6H qui n’indiquent pas si leurs valeurs sont signées</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>in its header</source>
        <translation>dans son en-tête</translation>
    </message>
    <message>
        <source>the JPEG file has more than %1 progressive scans</source>
        <translation>le fichier JPEG a plus de %1 passes progressives</translation>
    </message>
    <message>
        <source>in one of its images</source>
        <translation>dans l’une de ses images</translation>
    </message>
    <message>
        <source>the file has more than %L1 chunks</source>
        <translation>le fichier a plus de %L1 blocs</translation>
    </message>
    <message>
        <source>its images have more than %L1 chunks in all</source>
        <translation>ses images ont plus de %L1 blocs en tout</translation>
    </message>
    <message>
        <source>it is not an enhanced metafile</source>
        <translation>ce n’est pas un métafichier amélioré</translation>
    </message>
    <message>
        <source>in its records</source>
        <translation>dans ses enregistrements</translation>
    </message>
    <message>
        <source>the metafile has more than %L1 records</source>
        <translation>le métafichier a plus de %L1 enregistrements</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>decoding takes more than %1 seconds of processor time</source>
        <translation>le décodage prend plus de %1 secondes de temps processeur</translation>
    </message>
    <message>
        <source>the file is far too small to hold the %1 x %2 picture it declares</source>
        <translation>le fichier est bien trop petit pour contenir l’image de %1 × %2 pixels qu’il annonce</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>métafichier Windows</translation>
    </message>
    <message>
        <source>the picture needs more than the %1 MB of memory that may be used for a picture</source>
        <translation>l’image demande plus que les %1 Mo de mémoire permis pour une image</translation>
    </message>
    <message>
        <source>the picture is wider or taller than the %1 pixels that this system allows a picture</source>
        <translation>l’image est plus large ou plus haute que les %1 pixels que ce système permet pour une image</translation>
    </message>
    <message>
        <source>this kind of %1 picture</source>
        <translation>ce type d’image %1</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>the ImageMagick decoder module of this program is missing</source>
        <translation>le module ImageMagick de ce programme est absent</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>le métafichier a trop de formes pour être dessiné en %1 × %2 pixels&#xa0;; ses formes sont dessinées jusqu’à %L3 fois l’aire de l’image en tout</translation>
    </message>
    <message>
        <source>the metafile has too many shapes to draw at %1 x %2 pixels; each may fill the whole picture, and its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>le métafichier a trop de formes pour être dessiné en %1 × %2 pixels&#xa0;; chacune peut remplir l’image entière, et ses formes sont dessinées jusqu’à %L3 fois l’aire de l’image en tout</translation>
    </message>
    <message>
        <source>no memory to draw the metafile</source>
        <translation>la mémoire manque pour dessiner le métafichier</translation>
    </message>
    <message>
        <source>the metafile takes too long to draw</source>
        <translation>le dessin du métafichier prend trop de temps</translation>
    </message>
    <message>
        <source>no room for the metafile converter&apos;s files</source>
        <translation>il n’y a pas de place pour les fichiers du convertisseur de métafichiers</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv cannot be started</source>
        <translation>le convertisseur de métafichiers emf2svg-conv ne peut pas être lancé</translation>
    </message>
    <message>
        <source>the metafile takes too long to convert</source>
        <translation>la conversion du métafichier prend trop de temps</translation>
    </message>
    <message>
        <source>the metafile converter emf2svg-conv failed on it</source>
        <translation>le convertisseur de métafichiers emf2svg-conv a échoué sur ce fichier</translation>
    </message>
    <message>
        <source>the metafile cannot be drawn</source>
        <translation>le métafichier ne peut pas être dessiné</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>l’image est vide</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>ce n’est pas une image au format %1</translation>
    </message>
    <message>
        <source>the file is damaged or cut short %1</source>
        <translation>le fichier est endommagé ou tronqué %1</translation>
    </message>
    <message>
        <source>this program does not read %1</source>
        <translation>ce programme ne lit pas %1</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are loaded whole, up to %L3 megapixels</source>
        <translation>l’image est trop grande&#xa0;: %1 × %2 pixels&#xa0;; les images de ce type sont chargées entières, jusqu’à %L3 mégapixels</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels; pictures of this kind are read while they are scaled, up to %L3 megapixels</source>
        <translation>l’image est trop grande&#xa0;: %1 × %2 pixels&#xa0;; les images de ce type sont mises à l’échelle pendant la lecture, jusqu’à %L3 mégapixels</translation>
    </message>
    <message>
        <source>there is not enough memory to load it</source>
        <translation>la mémoire ne suffit pas pour la charger</translation>
    </message>
    <message>
        <source>the PNG reader cannot be started</source>
        <translation>le lecteur PNG ne peut pas être lancé</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels hold %L3 KB of picture data; pictures of this kind are unpacked while they are read, up to %L4 KB</source>
        <translation>l’image est trop grande&#xa0;: %1 × %2 pixels font %L3 Ko de données d’image&#xa0;; les images de ce type sont décompressées pendant la lecture, jusqu’à %L4 Ko</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icône Windows</translation>
    </message>
    <message>
        <source>in its list of pictures</source>
        <translation>dans sa liste d’images</translation>
    </message>
    <message>
        <source>this kind of TIFF picture</source>
        <translation>ce type d’image TIFF</translation>
    </message>
    <message>
        <source>TIFF compressed with %1</source>
        <translation>les TIFF compressés en %1</translation>
    </message>
    <message>
        <source>TIFF compressed with an unknown method</source>
        <translation>les TIFF compressés par une méthode inconnue</translation>
    </message>
    <message>
        <source>%1-bit TIFF samples</source>
        <translation>les échantillons TIFF de %1 bits</translation>
    </message>
    <message>
        <source>%1-bit CIE L*a*b* TIFF samples</source>
        <translation>les échantillons TIFF CIE L*a*b* de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with inks other than CMYK</source>
        <translation>les TIFF à encres autres que CMJN</translation>
    </message>
    <message>
        <source>in its colour map</source>
        <translation>dans sa palette de couleurs</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is a DDS picture in the %1 layout, which this program does not read</source>
        <translation>c’est une image DDS au format %1, que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>Photoshop pictures whose merged picture is compressed with ZIP</source>
        <translation>les images Photoshop dont l’image fusionnée est compressée en ZIP</translation>
    </message>
    <message>
        <source>BMP pictures with a JPEG or PNG picture inside</source>
        <translation>les images BMP contenant une image JPEG ou PNG</translation>
    </message>
    <message>
        <source>BMP pictures of 2 bits a pixel</source>
        <translation>les images BMP de 2 bits par pixel</translation>
    </message>
    <message>
        <source>PCX pictures of %1 bits per pixel in %2 planes</source>
        <translation>les images PCX de %1 bits par pixel sur %2 plans</translation>
    </message>
    <message>
        <source>%1-bit JPEG pictures</source>
        <translation>les images JPEG de %1 bits</translation>
    </message>
    <message>
        <source>lossless or hierarchical JPEG pictures</source>
        <translation>les images JPEG sans perte ou hiérarchiques</translation>
    </message>
    <message>
        <source>%1-bit floating-point TIFF samples</source>
        <translation>les échantillons TIFF à virgule flottante de %1 bits</translation>
    </message>
    <message>
        <source>TIFF with complex-number samples</source>
        <translation>les TIFF à échantillons complexes</translation>
    </message>
    <message>
        <source>TIFF with a colour map of more than 16 bits or of signed or floating-point samples</source>
        <translation>les TIFF dont la palette dépasse 16 bits ou a des valeurs signées ou à virgule flottante</translation>
    </message>
    <message>
        <source>no room for a picture inside the metafile</source>
        <translation>il n’y a pas de place pour une image du métafichier</translation>
    </message>
    <message>
        <source>a picture inside the metafile is too large: %1 x %2 pixels; the pictures inside a metafile are loaded whole, up to %L3 megapixels in all</source>
        <translation>une image du métafichier est trop grande&#xa0;: %1 × %2 pixels&#xa0;; les images d’un métafichier sont chargées entières, jusqu’à %L3 mégapixels en tout</translation>
    </message>
    <message>
        <source>the pictures in the metafile cover too much to draw at %1 x %2 pixels; its pictures are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>les images du métafichier couvrent trop pour être dessinées en %1 × %2 pixels&#xa0;; ses images sont dessinées jusqu’à %L3 fois l’aire de l’image en tout</translation>
    </message>
    <message>
        <source>the metafile&apos;s shapes are too large or its pens too wide to draw at %1 x %2 pixels; its shapes are drawn up to %L3 times the picture&apos;s area in all</source>
        <translation>les formes du métafichier sont trop grandes ou ses stylos trop larges pour être dessiné en %1 × %2 pixels&#xa0;; ses formes sont dessinées jusqu’à %L3 fois l’aire de l’image en tout</translation>
    </message>
    <message>
        <source>the metafile draws a shape far larger than its %1 x %2 pixels</source>
        <translation>le métafichier dessine une forme bien plus grande que ses %1 × %2 pixels</translation>
    </message>
    <message>
        <source>JPEG 2000 pictures whose channels differ in size, depth or sign</source>
        <translation>les images JPEG 2000 dont les canaux diffèrent en taille, en profondeur ou en signe</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureFormatRegistry</name>
    <message>
        <source>X Window Pixmap</source>
        <translation>Pixmap X Window</translation>
    </message>
    <message>
        <source>ZSoft Paintbrush Image</source>
        <translation>Image ZSoft Paintbrush</translation>
    </message>
    <message>
        <source>Photoshop Image</source>
        <translation>Image Photoshop</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Image TIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 Image</source>
        <translation>Image JPEG 2000</translation>
    </message>
    <message>
        <source>Portable Bit Map</source>
        <translation>Image PBM (noir et blanc)</translation>
    </message>
    <message>
        <source>Portable Gray Map</source>
        <translation>Image PGM (niveaux de gris)</translation>
    </message>
    <message>
        <source>Portable Pixel Map</source>
        <translation>Image PPM (couleur)</translation>
    </message>
    <message>
        <source>Portable Arbitrary Map</source>
        <translation>Image PAM</translation>
    </message>
    <message>
        <source>Portable Float Map</source>
        <translation>Image PFM (virgule flottante)</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Multiple Network Graphics</source>
        <translation>Animation MNG</translation>
    </message>
    <message>
        <source>JPEG Network Graphics</source>
        <translation>Image JNG</translation>
    </message>
    <message>
        <source>Windows Bitmap Image</source>
        <translation>Image bitmap Windows</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Métafichiers</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Métafichiers améliorés</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>Truevision Targa Image</source>
        <translation>Image Truevision Targa</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>Texture DirectDraw</translation>
    </message>
    <message>
        <source>Graphics Interchange Format</source>
        <translation>Image GIF</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group Image</source>
        <translation>Image JPEG</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <source>Steps = %1</source>
        <translation>Coups = %1</translation>
    </message>
    <message>
        <source>Time: %1 sec</source>
        <translation>Temps&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>   Congratulations! You won!   </source>
        <translation>   Bravo&#xa0;! Vous avez gagné&#xa0;!   </translation>
    </message>
    <message>
        <source>Tile %1 cannot move.</source>
        <translation>La pièce %1 ne peut pas bouger.</translation>
    </message>
    <message>
        <source>Tile %1 moved left to row %2, column %3.</source>
        <translation>Pièce %1 déplacée à gauche, ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved right to row %2, column %3.</source>
        <translation>Pièce %1 déplacée à droite, ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved up to row %2, column %3.</source>
        <translation>Pièce %1 déplacée vers le haut, ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>Tile %1 moved down to row %2, column %3.</source>
        <translation>Pièce %1 déplacée vers le bas, ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>No tile can move left.</source>
        <translation>Aucune pièce ne peut aller à gauche.</translation>
    </message>
    <message>
        <source>No tile can move right.</source>
        <translation>Aucune pièce ne peut aller à droite.</translation>
    </message>
    <message>
        <source>No tile can move up.</source>
        <translation>Aucune pièce ne peut monter.</translation>
    </message>
    <message>
        <source>No tile can move down.</source>
        <translation>Aucune pièce ne peut descendre.</translation>
    </message>
    <message>
        <source>No game is running. New Game starts one.</source>
        <translation>Aucune partie en cours. « Nouvelle partie » en commence une.</translation>
    </message>
    <message>
        <source>There is not enough memory for this picture.</source>
        <translation>La mémoire ne suffit pas pour cette image.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <translation>Pièce %1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Empty, row %1, column %2</source>
        <translation>Vide, ligne %1, colonne %2</translation>
    </message>
</context>
</TS>
