<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardDescription</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Peg %1, start</source>
        <translation>Tige %1, départ</translation>
    </message>
    <message>
        <source>Peg %1, end</source>
        <translation>Tige %1, arrivée</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Tige %1</translation>
    </message>
    <message>
        <source>%1: empty.</source>
        <translation>%1 : vide.</translation>
    </message>
    <message>
        <source>%1: disk %2.</source>
        <translation>%1 : disque %2.</translation>
    </message>
    <message>
        <source>%1: disks %2.</source>
        <translation>%1 : disques %2.</translation>
    </message>
    <message>
        <source>out of play</source>
        <translation>hors jeu</translation>
    </message>
    <message>
        <source>peg %1, level %2</source>
        <translation>tige %1, niveau %2</translation>
    </message>
    <message>
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <translation>Disque %1 de la tige %2 à la tige %3. %4.</translation>
    </message>
    <message>
        <source>Peg %1 is empty.</source>
        <translation>La tige %1 est vide.</translation>
    </message>
    <message>
        <source>Peg %1: disk %2 picked.</source>
        <translation>Tige %1 : disque %2 choisi.</translation>
    </message>
    <message>
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>Le disque %1 de la tige %2 est choisi.</translation>
    </message>
    <message>
        <source>Tower restacked.</source>
        <translation>Tour reconstruite.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Spindrel</source>
        <translation>Spindrel</translation>
    </message>
    <message>
        <source>Tower of Hanoi</source>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Déplacer une tour de disques d'une tige à une autre, ou regarder l'ordinateur le faire</translation>
    </message>
    <message>
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words: keep the semicolons, one after every word.</extracomment>
        <translation>hanoï;hanoi;tour;casse-tête;disques;tiges;</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Déplacer une tour de disques d'une tige à une autre</translation>
    </message>
    <message>
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel est le casse-tête des tours de Hanoï. Trois tiges se dressent sur un socle commun et une tour de 3 à 9 disques est empilée sur la tige de départ, le plus grand en bas. Déplacez toute la tour sur la tige d'arrivée, un disque à la fois, sans jamais poser un disque sur un plus petit.</translation>
    </message>
    <message>
        <source>Play it yourself with the three peg buttons, from the mouse or the keyboard, or let the computer solve it with animated moves that you can stop at any time. Choose the pegs, the number of disks, the speed of the animation and the colours.</source>
        <translation>Jouez vous-même avec les trois boutons des tiges, à la souris ou au clavier, ou laissez l'ordinateur le résoudre par des déplacements animés que vous pouvez arrêter à tout moment. Choisissez les tiges, le nombre de disques, la vitesse de l'animation et les couleurs.</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source># moves = %1</source>
        <translation># coups = %1</translation>
    </message>
    <message numerus="yes">
        <source>Congradulations!  You took %n moves<byte value="xd"/>
to complete the game for %1 disks.</source>
        <translation>
            <numerusform>Félicitations !  Vous avez joué %n coup<byte value="xd"/>
pour terminer la partie à %1 disques.</numerusform>
            <numerusform>Félicitations !  Vous avez joué %n coups<byte value="xd"/>
pour terminer la partie à %1 disques.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer used %n moves<byte value="xd"/>
to complete the game with %1 disks!</source>
        <translation>
            <numerusform>L'ordinateur a joué %n coup<byte value="xd"/>
pour terminer la partie à %1 disques !</numerusform>
            <numerusform>L'ordinateur a joué %n coups<byte value="xd"/>
pour terminer la partie à %1 disques !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer completed %n moves<byte value="xd"/>
before it was manually stopped!</source>
        <translation>
            <numerusform>L'ordinateur a joué %n coup<byte value="xd"/>
avant d'être arrêté à la main !</numerusform>
            <numerusform>L'ordinateur a joué %n coups<byte value="xd"/>
avant d'être arrêté à la main !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Enter New Starting Peg Number</source>
        <translation>Saisir la nouvelle tige de départ</translation>
    </message>
    <message>
        <source>Starting Peg Number (1-3</source>
        <translation>Numéro de la tige de départ (1-3)</translation>
    </message>
    <message>
        <source>Enter New Ending Peg Number</source>
        <translation>Saisir la nouvelle tige d'arrivée</translation>
    </message>
    <message>
        <source>Ending Peg Number (1-3)</source>
        <translation>Numéro de la tige d'arrivée (1-3)</translation>
    </message>
    <message>
        <source>Enter The Number Of Disks</source>
        <translation>Saisir le nombre de disques</translation>
    </message>
    <message>
        <source>Number of Disks (3-9)</source>
        <translation>Nombre de disques (3-9)</translation>
    </message>
    <message>
        <source>Enter Time Delay</source>
        <translation>Saisir le délai</translation>
    </message>
    <message>
        <source>Number of milliseconds (0-100)</source>
        <translation>Nombre de millisecondes (0-100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Towers of Hanoi Game</source>
        <translation>Jeu des tours de Hanoï</translation>
    </message>
    <message>
        <source>Spindrel Program</source>
        <translation>Programme Spindrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright (C) %1</source>
        <translation>Copyright (C) %1</translation>
    </message>
    <message>
        <source>The SPINDREL program was written by:</source>
        <translation>Le programme SPINDREL a été écrit par :</translation>
    </message>
    <message>
        <source>The Spindrel developers</source>
        <translation>les développeurs de Spindrel</translation>
    </message>
    <message>
        <source>as free software for the Linux desktop,</source>
        <translation>comme logiciel libre pour le bureau Linux,</translation>
    </message>
    <message>
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>sous licence GPL-3.0-or-later, en C++20</translation>
    </message>
    <message>
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>avec la bibliothèque Qt 6 Widgets</translation>
    </message>
    <message>
        <source>and CMake</source>
        <translation>et CMake</translation>
    </message>
    <message>
        <source>Questions, ideas and bug reports:</source>
        <translation>Questions, idées et rapports de bogue :</translation>
    </message>
    <message>
        <source>please use the project&apos;s issue tracker</source>
        <translation>merci d'utiliser le suivi des tickets du projet</translation>
    </message>
    <message>
        <source>The latest version of this program may be found at</source>
        <translation>La dernière version de ce programme se trouve dans</translation>
    </message>
    <message>
        <source>the Spindrel source repository</source>
        <translation>le dépôt des sources de Spindrel</translation>
    </message>
    <message>
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Développé avec GCC, Qt 6 et CMake sous Debian</translation>
    </message>
    <message>
        <source>About the Spindrel Program</source>
        <translation>À propos du programme Spindrel</translation>
    </message>
    <message>
        <source>About the Spindrel program</source>
        <translation>À propos du programme Spindrel</translation>
    </message>
    <message>
        <source>Picture: the towers of Hanoi</source>
        <translation>Image : les tours de Hanoï</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <source>Either selects source disk spindle or moves selected disk to this spindle</source>
        <translation>Choisit la tige du disque à déplacer, ou pose le disque choisi sur cette tige</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Peg 3</source>
        <translation>Tige 3</translation>
    </message>
    <message>
        <source>Peg 2</source>
        <translation>Tige 2</translation>
    </message>
    <message>
        <source>Peg 1</source>
        <translation>Tige 1</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Socle</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉPART</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ARRIVÉE</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Start Automatic Play</source>
        <translation>Lancer le jeu automatique</translation>
    </message>
    <message>
        <source>Plays the game for you!</source>
        <translation>Joue la partie pour vous !</translation>
    </message>
    <message>
        <source>Stop Automatic Play</source>
        <translation>Arrêter le jeu automatique</translation>
    </message>
    <message>
        <source>Aborts automatic play</source>
        <translation>Interrompt le jeu automatique</translation>
    </message>
    <message>
        <source>Start Manual Play</source>
        <translation>Lancer le jeu manuel</translation>
    </message>
    <message>
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Appuyez sur deux des boutons 1 2 3 ; le 1er choisit le disque à déplacer, le 2e le pose sur sa tige</translation>
    </message>
    <message>
        <source>Stop Manual Play</source>
        <translation>Arrêter le jeu manuel</translation>
    </message>
    <message>
        <source>Aborts manual play</source>
        <translation>Interrompt le jeu manuel</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Colour grid</source>
        <translation>Grille de couleurs</translation>
    </message>
    <message>
        <source>Current colour: %1.</source>
        <translation>Couleur actuelle : %1.</translation>
    </message>
    <message>
        <source>FG</source>
        <extracomment>Marks the picked colour: short for &quot;foreground&quot;.</extracomment>
        <translation>PP</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 choisi.</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, choisi</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <source>The first line of &quot;%1&quot; holds a NUL byte, so it names no program; the desktop&apos;s PDF viewer is used instead.</source>
        <translation>La première ligne de « %1 » contient un octet NUL et ne désigne donc aucun programme ; le lecteur PDF du bureau est utilisé à la place.</translation>
    </message>
    <message>
        <source>I/O error %1 reading &quot;%2&quot;: %3</source>
        <translation>Erreur d'E/S %1 à la lecture de « %2 » : %3</translation>
    </message>
    <message>
        <source>Sorry, but you are missing the following help file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Désolé, mais le fichier d'aide suivant est introuvable.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Shell Return = %1<byte value="xd"/>
Adobe Reader = %2</source>
        <translation>Code de retour = %1<byte value="xd"/>
Adobe Reader = %2</translation>
    </message>
    <message>
        <source>Sorry, but the following help file cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Désolé, mais le fichier d'aide suivant ne peut pas être lu.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Towers of Hanoi Program</source>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Tiges</translation>
    </message>
    <message>
        <source>Set the &amp;Starting Peg...</source>
        <translation>Choisir la tige de &amp;départ...</translation>
    </message>
    <message>
        <source>Set the &amp;Ending Peg...</source>
        <translation>Choisir la tige d'&amp;arrivée...</translation>
    </message>
    <message>
        <source>Set the &amp;Number of Disks...</source>
        <translation>Choisir le &amp;nombre de disques...</translation>
    </message>
    <message>
        <source>&amp;Re-Initialize All The Disks</source>
        <translation>&amp;Réinitialiser tous les disques</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Set the &amp;Time Delay...</source>
        <translation>Choisir le &amp;délai...</translation>
    </message>
    <message>
        <source>Set the &amp;Background Color...</source>
        <translation>Choisir la couleur du &amp;fond...</translation>
    </message>
    <message>
        <source>Set the &amp;Disks Color...</source>
        <translation>Choisir la couleur des d&amp;isques...</translation>
    </message>
    <message>
        <source>Set the S&amp;pindle Color...</source>
        <translation>Choisir la couleur des &amp;tiges...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Introduction...</source>
        <translation>&amp;Introduction...</translation>
    </message>
    <message>
        <source>&amp;About the Spindrel program...</source>
        <translation>À &amp;propos du programme Spindrel...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Manual play stopped.</source>
        <translation>Jeu manuel arrêté.</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>There is no source disk!</source>
        <translation>Il n'y a pas de disque à déplacer !</translation>
    </message>
    <message>
        <source>The source and destination disks are the same!</source>
        <translation>Le disque de départ et celui d'arrivée sont le même !</translation>
    </message>
    <message>
        <source>The source disk is larger than the destination disk!</source>
        <translation>Le disque à déplacer est plus grand que le disque d'arrivée !</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <source>Select A Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
