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
        <source>Qt 6, libjpeg-turbo, libpng, ImageMagick with libwmf, emf2svg</source>
        <translation>Qt 6, libjpeg-turbo, libpng, ImageMagick avec libwmf, emf2svg</translation>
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
