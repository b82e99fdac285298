<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="26"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="111"/>
        <source>Tavolux icon</source>
        <translation>Icône de Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="130"/>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="149"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="162"/>
        <source>Copyright © 2026 the Tavolux authors</source>
        <translation>Copyright © 2026 les auteurs de Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="175"/>
        <source>Freeware</source>
        <translation>Gratuiciel</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="194"/>
        <source>Qt 6, ImageMagick with libwmf, and the emf2svg converter</source>
        <translation>Qt 6, ImageMagick avec libwmf, et le convertisseur emf2svg</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="213"/>
        <source>Uses:</source>
        <translation>Utilise&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="226"/>
        <source>Tavolux project: 
%1</source>
        <translation>Projet Tavolux&#xa0;: 
%1</translation>
    </message>
    <message>
        <location filename="../../ui/AboutUnit.ui" line="322"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../ui/Unit1.ui" line="26"/>
        <source>Tavolux</source>
        <translation>Tavolux</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="135"/>
        <location filename="../../ui/Unit1.ui" line="138"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="141"/>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="182"/>
        <source>Restore Image</source>
        <translation>Afficher l’image entière</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="185"/>
        <source>   Restore Image   </source>
        <translation>   Image entière   </translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="188"/>
        <source>Alt+R</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="229"/>
        <source>Load Image</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="232"/>
        <source>Alt+L</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="273"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="276"/>
        <source>Alt+A</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="317"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="320"/>
        <source>Alt+X</source>
        <translation>Alt+Q</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="443"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.ui" line="770"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>tavolux::BuiltInPictures</name>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="17"/>
        <source>Fly</source>
        <translation>Mouche</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="18"/>
        <source>Maple</source>
        <translation>Érable</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="19"/>
        <source>New Year</source>
        <translation>Nouvel An</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="20"/>
        <source>Apples</source>
        <translation>Pommes</translation>
    </message>
    <message>
        <location filename="../../ui/BuiltInPictures.cpp" line="21"/>
        <source>Fungus</source>
        <translation>Champignon</translation>
    </message>
</context>
<context>
    <name>tavolux::PictureLoader</name>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="85"/>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="91"/>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: le fichier n’existe pas.</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="96"/>
        <source>Cannot open %1: it is not a file.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: ce n’est pas un fichier.</translation>
    </message>
    <message>
        <location filename="../../imaging/PictureLoader.cpp" line="101"/>
        <source>Cannot read %1: the file is empty.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>tavolux::TApplication</name>
    <message>
        <location filename="../../ui/Application.cpp" line="40"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>tavolux::TForm1</name>
    <message>
        <location filename="../../ui/Unit1.cpp" line="139"/>
        <source>Steps = %1</source>
        <translation>Coups = %1</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="146"/>
        <source>Tile %1 moved to row %2, column %3.</source>
        <translation>Pièce %1 déplacée en ligne %2, colonne %3.</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="157"/>
        <source>Time: %1 sec</source>
        <translation>Temps&#xa0;: %1 s</translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="180"/>
        <source>   Congratulations! You won!   </source>
        <translation>   Bravo&#xa0;! Vous avez gagné&#xa0;!   </translation>
    </message>
    <message>
        <location filename="../../ui/Unit1.cpp" line="354"/>
        <source>Tile %1 cannot move.</source>
        <translation>La pièce %1 ne peut pas bouger.</translation>
    </message>
</context>
<context>
    <name>tavolux::TTileAccessible</name>
    <message>
        <location filename="../../ui/TileAccessible.cpp" line="19"/>
        <source>Tile %1, row %2, column %3</source>
        <translation>Pièce %1, ligne %2, colonne %3</translation>
    </message>
</context>
</TS>
