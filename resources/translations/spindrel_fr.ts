<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardDescription</name>
    <message>
        <location filename="../../puzzle/boarddescription.cpp" line="+25" />
        <source>%1 to %2</source>
        <extracomment>A range of disk sizes, largest first, as in "disks 9 to 3".</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 and %2</source>
        <extracomment>Joins the last item of a list of disk sizes or ranges, as in "6, 4 and 2"; %1 is everything before it.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1, %2</source>
        <extracomment>Joins an item of a list of disk sizes or ranges that is not the last, as in "9 to 7, 5"; %1 is everything before it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Peg %1, start</source>
        <extracomment>The name of a peg in the spoken board: the starting peg, the ending peg, or neither.</extracomment>
        <translation>Tige %1, départ</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Peg %1, end</source>
        <translation>Tige %1, arrivée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Peg %1</source>
        <translation>Tige %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1: empty.</source>
        <translation>%1 : vide.</translation>
    </message>
    <message numerus="yes">
        <location line="-28" />
        <source>%1: disks %2.</source>
        <extracomment>What stands on one peg. %1 is the peg, as in "Peg 1, start"; %2 lists the sizes of the disks on it, bottom to top, as in "9 to 7, 5 and 3"; the count of disks picks the form.</extracomment>
        <translation>
            <numerusform>%1 : disque %2.</numerusform>
            <numerusform>%1 : disques %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41" />
        <source>out of play</source>
        <extracomment>Where a disk is that the game does not use with fewer disks: it is on no peg. Not the sports term.</extracomment>
        <translation>hors du plateau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>peg %1, level %2</source>
        <extracomment>Where a disk is, spoken after its name: on which peg, and how high (level 1 is the bottom).</extracomment>
        <translation>tige %1, niveau %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken after every move. %1 is the disk's size, %2 and %3 the pegs; %4 is the move counter's caption, as in "# moves = 5".</extracomment>
        <translation>Disque %1 de la tige %2 à la tige %3. %4.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Disk %1 taken back from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player takes back a move (Take Back the Last Move): %1 is the disk's size, %2 the peg it leaves, %3 the peg it goes back to; %4 is the move counter's caption, as in "# moves = 4".</extracomment>
        <translation>Coup repris : disque %1 de la tige %2 à la tige %3. %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Disk %1 moved again from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player makes a move taken back again (Redo): %1 is the disk's size, %2 and %3 the pegs; %4 is the move counter's caption, as in "# moves = 5".</extracomment>
        <translation>Coup rejoué : disque %1 de la tige %2 à la tige %3. %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Move %1 of %2: disk %3 from peg %4 to peg %5.</source>
        <extracomment>Spoken now and then while the computer plays: %1 is the number of the move, %2 the number of moves the whole game takes, %3 the disk's size, %4 and %5 the pegs.</extracomment>
        <translation>Coup %1 sur %2 : disque %3 de la tige %4 à la tige %5.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Move %1 of %2.</source>
        <extracomment>Spoken now and then while the computer plays, between the moves it tells in full: %1 is the number of the move, %2 the number of moves the whole game takes.</extracomment>
        <translation>Coup %1 sur %2.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1. %2.</source>
        <extracomment>Spoken when a game starts: %1 is the move counter's caption at 0 ("# moves = 0"), %2 the fewest moves under it ("Fewest: 7").</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1. %2 %3. %4.</source>
        <extracomment>Spoken when a game starts from a scrambled tower: %1 is its number ("Scramble 4127"), %2 the whole board in words, %3 the move counter's caption at 0 ("# moves = 0"), %4 the fewest moves from there ("Fewest: 25").</extracomment>
        <translation>%1. %2 %3. %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Disk %1 back on peg %2.</source>
        <extracomment>Spoken when a disk dragged on the board goes back to its place (let go on its own peg, outside the pegs, after Escape, or refused): %1 is the disk's size, %2 its peg.</extracomment>
        <translation>Disque %1 remis sur la tige %2.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Peg %1: pick cancelled.</source>
        <extracomment>Said when the player takes back the first press of a pair (Escape, or a click on the picked peg): the next press picks a peg again. %1 is the peg that was picked.</extracomment>
        <translation>Tige %1 : choix annulé.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Next: disk %1 from peg %2 to peg %3.</source>
        <extracomment>Spoken when the player asks for the next best move: %1 is the disk's size, %2 and %3 the pegs.</extracomment>
        <translation>Coup suivant : disque %1 de la tige %2 à la tige %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n moves</source>
        <extracomment>The move counter's name for a screen reader, in place of its caption.</extracomment>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Peg %1 is empty.</source>
        <translation>La tige %1 est vide.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Peg %1: disk %2 picked.</source>
        <translation>Tige %1 : disque %2 choisi.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>Le disque %1 de la tige %2 est choisi.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Tower restacked.</source>
        <translation>Tour reconstruite.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../app/commandlinehelp.cpp" line="+12" />
        <source>Usage: spindrel [--help] [--version]
The Tower of Hanoi puzzle: solve it yourself with the peg buttons 1, 2 and 3,
or watch the computer solve it. Settings are in the Pegs and Options menus;
Help &gt; Introduction... opens the manual.

  -h, --help     show this help and exit
      --version  show the version and exit

Other arguments are ignored. Only one copy runs per user: starting another
brings the running window to the front.
</source>
        <extracomment>The answer to "spindrel --help" in a terminal. Keep the option names (-h, --help, --version) and the lines below 80 characters; name the buttons, menus and menu items as the game does.</extracomment>
        <translation>Utilisation : spindrel [--help] [--version]
Le casse-tête des tours de Hanoï : résolvez-le vous-même avec les boutons
des tiges 1, 2 et 3, ou regardez l’ordinateur le résoudre. Les réglages sont
dans les menus Tiges et Options ; Aide &gt; Introduction… ouvre le manuel.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les autres arguments sont ignorés. Une seule instance s’exécute par
utilisateur : en lancer une autre ramène la fenêtre ouverte au premier plan.
</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Copyright (C) %1 %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after the version in "spindrel --version", as GNU programs print them in your language. %1 is the year, %2 the authors ("The Spindrel developers", untranslated). Keep the address and "GPL-3.0-or-later" as they are.</extracomment>
        <translation>Copyright (C) %1 %2
Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre. Vous êtes libre de le modifier et de le redistribuer.
Ce logiciel n’est accompagné d’ABSOLUMENT AUCUNE GARANTIE, dans les limites
permises par la loi.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../desktop/translatedesktop.cpp" line="+31" />
        <source>Spindrel</source>
        <translation>Spindrel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tower of Hanoi</source>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Déplacer une tour de disques d’une tige à une autre, ou regarder l’ordinateur le faire</translation>
    </message>
    <message>
        <location line="+3" />
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words of the menu entry and the software centre: keep the semicolons, one after every word. Add the words a player of your language would search for.</extracomment>
        <translation>hanoï;hanoi;tour;casse-tête;réflexion;disques;tiges;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Déplacer une tour de disques d’une tige à une autre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The Spindrel developers</source>
        <extracomment>The authors, as the software centre names them under the game's name.</extracomment>
        <translation>Les développeurs de Spindrel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel est le casse-tête des tours de Hanoï. Trois tiges se dressent sur un socle commun et une tour de 3 à 9 disques est empilée sur la tige de départ, le plus grand en bas. Déplacez toute la tour sur la tige d’arrivée, un disque à la fois, sans jamais poser un disque sur un plus petit.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play with the peg buttons, the keys 1, 2 and 3, the mouse or a finger: tap a peg, or drag its top disk onto another</source>
        <translation>Jouez avec les boutons des tiges, les touches 1, 2 et 3, la souris ou le doigt : touchez une tige, ou faites glisser son disque du haut sur une autre</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stuck? The game marks the next best move, or finishes the game for you from where the disks stand</source>
        <translation>Bloqué ? Le jeu indique le meilleur coup suivant, ou termine la partie pour vous à partir de la position des disques</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The fewest moves the tower needs stand under the counter, and your count is measured against them</source>
        <translation>Le minimum de coups dont la tour a besoin s’affiche sous le compteur, et votre nombre de coups y est comparé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Or watch the computer solve the puzzle with animated moves, and stop it at any time</source>
        <translation>Ou regardez l’ordinateur résoudre le casse-tête coup par coup, et arrêtez la démonstration à tout moment</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A screen reader hears every move, and the whole board at the press of a key</source>
        <translation>Un lecteur d’écran annonce chaque coup, et tout le plateau d’une simple touche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the pegs, the number of disks, the speed and the colours</source>
        <translation>Choisissez les tiges, le nombre de disques, la vitesse et les couleurs</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spindrel speaks English, German, French, Spanish, Italian, Polish, Brazilian Portuguese and Russian.</source>
        <extracomment>The languages of the game, each named in your language. A new language is added here in English and in every translation.</extracomment>
        <translation>Spindrel parle français, anglais, allemand, espagnol, italien, polonais, portugais du Brésil et russe.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play on the board with the mouse or a finger, ask for the next best move, let the computer finish your game, and see how your count compares with the fewest moves. A screen reader hears every move. The game, its help and its manual page speak seven languages besides English, now also Brazilian Portuguese and Russian.</source>
        <extracomment>What is new in this version, for the software centre.</extracomment>
        <translation>Jouez sur le plateau à la souris ou au doigt, demandez le meilleur coup suivant, laissez l’ordinateur terminer votre partie et voyez où vous en êtes par rapport au minimum de coups. Un lecteur d’écran annonce chaque coup. Le jeu, son aide et sa page de manuel parlent sept langues en plus de l’anglais, dont désormais le portugais du Brésil et le russe.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../app/display.cpp" line="+64" />
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>aucun compositeur Wayland ne répond sur WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>no X server answers at DISPLAY=%1</source>
        <translation>aucun serveur X ne répond sur DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, and %2</source>
        <extracomment>Joins the two reasons: no Wayland compositor answers (%1), and no X server answers (%2).</extracomment>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>no display to open the window on: %1</source>
        <extracomment>Printed to the terminal when the game cannot open its window; %1 says why.</extracomment>
        <translation>aucun écran où ouvrir la fenêtre : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no X display to open the window on: DISPLAY is not set</source>
        <translation>aucun écran X où ouvrir la fenêtre : DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no Wayland display to open the window on: WAYLAND_DISPLAY is not set</source>
        <translation>aucun écran Wayland où ouvrir la fenêtre : WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <location filename="../../dialogs/inputbox.cpp" line="+41" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message numerus="yes">
        <location filename="../../puzzle/play.cpp" line="+82" />
        <source># moves = %n</source>
        <extracomment>The move counter under the board, shown during a game and spoken after every move. Keep it short (a label about 75 pixels wide). Say it the language's own way, as in "Moves: 5": the "#" and "=" are an English habit and are read aloud as words.</extracomment>
        <translation>
            <numerusform>Coups : %n</numerusform>
            <numerusform>Coups : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>Congradulations!  You took %n moves<byte value="xd" />
to complete the game for %1 disks.</source>
        <extracomment>Shown when the player has carried the tower. Translate the meaning, not the misspelling "Congradulations" (the English text keeps it on purpose). %n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>Félicitations ! Vous avez joué %n coup<byte value="xd" />
pour terminer la partie à %1 disques.</numerusform>
            <numerusform>Félicitations ! Vous avez joué %n coups<byte value="xd" />
pour terminer la partie à %1 disques.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>The computer used %n moves<byte value="xd" />
to complete the game with %1 disks!</source>
        <extracomment>%n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>L’ordinateur a joué %n coup<byte value="xd" />
pour terminer la partie à %1 disques !</numerusform>
            <numerusform>L’ordinateur a joué %n coups<byte value="xd" />
pour terminer la partie à %1 disques !</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15" />
        <source>Fewest: %1</source>
        <extracomment>Under the move counter: the fewest moves that carry the tower (7 for 3 disks). Keep it as short as the counter's caption.</extracomment>
        <translation>Minimum : %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Time: %1</source>
        <extracomment>Under the fewest moves in manual play: the time since the first move, as in "Time: 1:07" (minutes and seconds). Keep it as short as the counter's caption.</extracomment>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Scramble %1</source>
        <extracomment>In the status bar during a game from a scrambled tower: %1 is the number that gives the same tower again (Pegs &gt; Scramble Number...).</extracomment>
        <translation>Mélange %1</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <source>%n moves in %1, %2 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player's game (Finish From Here) in the fewest moves possible: %n moves in all, made in the time %1 ("1:07", minutes and seconds), %2 of them by the computer.</extracomment>
        <translation>
            <numerusform>%n coup en %1, dont %2 par l’ordinateur : le minimum possible.</numerusform>
            <numerusform>%n coups en %1, dont %2 par l’ordinateur : le minimum possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n moves in %1, %2 of them by the computer: %3 more than the fewest, %4.</source>
        <extracomment>In the status bar when the computer finished the player's game (Finish From Here): %n moves in all, made in the time %1 ("1:07", minutes and seconds), %2 of them by the computer, %3 more than the fewest, which are %4.</extracomment>
        <translation>
            <numerusform>%n coup en %1, dont %2 par l’ordinateur : %3 de plus que le minimum (%4).</numerusform>
            <numerusform>%n coups en %1, dont %2 par l’ordinateur : %3 de plus que le minimum (%4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>%n moves in %1: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible, in the time %1 ("1:07", minutes and seconds).</extracomment>
        <translation>
            <numerusform>%n coup en %1 : le minimum possible.</numerusform>
            <numerusform>%n coups en %1 : le minimum possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n moves in %1: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made in the time %1 ("1:07", minutes and seconds), %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n coup en %1 : %2 de plus que le minimum (%3).</numerusform>
            <numerusform>%n coups en %1 : %2 de plus que le minimum (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%n moves, %1 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player's game (Finish From Here) in the fewest moves possible: %n moves in all, %1 of them made by the computer.</extracomment>
        <translation>
            <numerusform>%n coup, dont %1 par l’ordinateur : le minimum possible.</numerusform>
            <numerusform>%n coups, dont %1 par l’ordinateur : le minimum possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%n moves, %1 of them by the computer: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the computer finished the player's game (Finish From Here): %n moves in all, %1 of them made by the computer, %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n coup, dont %1 par l’ordinateur : %2 de plus que le minimum (%3).</numerusform>
            <numerusform>%n coups, dont %1 par l’ordinateur : %2 de plus que le minimum (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n moves: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible.</extracomment>
        <translation>
            <numerusform>%n coup : le minimum possible.</numerusform>
            <numerusform>%n coups : le minimum possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n moves: %1 more than the fewest, %2.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made, %1 more than the fewest, which are %2.</extracomment>
        <translation>
            <numerusform>%n coup : %1 de plus que le minimum (%2).</numerusform>
            <numerusform>%n coups : %1 de plus que le minimum (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The computer completed %n moves<byte value="xd" />
before it was manually stopped!</source>
        <extracomment>The player stopped automatic play; %n is the number of moves made. Keep the line break.</extracomment>
        <translation>
            <numerusform>L’ordinateur a joué %n coup<byte value="xd" />
avant que vous ne l’arrêtiez !</numerusform>
            <numerusform>L’ordinateur a joué %n coups<byte value="xd" />
avant que vous ne l’arrêtiez !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScrambleCommands</name>
    <message>
        <location filename="../../dialogs/scramblecommands.cpp" line="+33" />
        <source>Scramble Number</source>
        <extracomment>Title of the box that asks for the number of a scrambled tower.</extracomment>
        <translation>Numéro de mélange</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of the scrambled tower (%1-%2)</source>
        <extracomment>The prompt of that box; the number is the one the status bar shows during such a game.</extracomment>
        <translation>Numéro de la tour mélangée (%1–%2)</translation>
    </message>
    <message>
        <location line="+9" />
        <source>A scramble number is a whole number from %1 to %2.</source>
        <extracomment>Shown in an error box when the number typed for a scrambled tower will not do.</extracomment>
        <translation>Le numéro de mélange doit être un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <location filename="../../dialogs/settingscommands.cpp" line="+30" />
        <source>Enter New Starting Peg Number</source>
        <translation>Nouvelle tige de départ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Starting Peg Number (1-3</source>
        <extracomment>The English text lacks its closing parenthesis and keeps it so; a translation closes it.</extracomment>
        <translation>Numéro de la tige de départ (1–3)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Enter New Ending Peg Number</source>
        <translation>Nouvelle tige d’arrivée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ending Peg Number (1-3)</source>
        <translation>Numéro de la tige d’arrivée (1–3)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter The Number Of Disks</source>
        <translation>Nombre de disques</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of Disks (3-9)</source>
        <translation>Nombre de disques (3–9)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Enter Time Delay</source>
        <translation>Délai de l’animation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of milliseconds (0-100)</source>
        <translation>Nombre de millisecondes (0–100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../../dialogs/aboutform.cpp" line="+26" />
        <source>Towers of Hanoi Game</source>
        <translation>Jeu des tours de Hanoï</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Spindrel Program</source>
        <translation>Programme Spindrel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Copyright (C) %1 The Spindrel developers</source>
        <extracomment>%1 is the years. The holder is the project's developers, as a name stands in this line.</extracomment>
        <translation>© %1 Les développeurs de Spindrel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The SPINDREL program was written by:</source>
        <translation>Le programme SPINDREL a été écrit par :</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The Spindrel developers</source>
        <extracomment>Continues "The SPINDREL program was written by:", and goes on in the next lines.</extracomment>
        <translation>les développeurs de Spindrel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>as free software for the Linux desktop,</source>
        <translation>en logiciel libre pour le bureau Linux,</translation>
    </message>
    <message>
        <location line="+1" />
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>sous licence GPL-3.0-or-later, en C++20</translation>
    </message>
    <message>
        <location line="+1" />
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>avec la bibliothèque Qt 6 Widgets</translation>
    </message>
    <message>
        <location line="+1" />
        <source>and CMake</source>
        <translation>et CMake</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Questions, ideas and bug reports:</source>
        <translation>Questions, idées et rapports de bogue :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>please use the project's issue tracker</source>
        <translation>merci d’utiliser le gestionnaire de tickets du projet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The latest version of this program may be found at</source>
        <translation>La dernière version de ce programme se trouve dans</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the Spindrel source repository</source>
        <translation>le dépôt des sources de Spindrel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Développé avec GCC, Qt 6 et CMake sous Debian</translation>
    </message>
    <message>
        <location line="+8" />
        <source>About the Spindrel Program</source>
        <translation>À propos du programme Spindrel</translation>
    </message>
    <message>
        <location line="+17" />
        <source>About the Spindrel program</source>
        <translation>À propos du programme Spindrel</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Picture: the towers of Hanoi</source>
        <translation>Image : les tours de Hanoï</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <location filename="../../window/board.cpp" line="+37" />
        <source>Either selects source disk spindle or moves selected disk to this spindle</source>
        <extracomment>Tooltip of each of the peg buttons 1, 2 and 3 under the pegs.</extracomment>
        <translation>Choisit la tige du disque à déplacer, ou pose le disque choisi sur cette tige</translation>
    </message>
    <message>
        <location line="+55" />
        <source>Board</source>
        <extracomment>What a screen reader calls the playing area: the pegs, their base and the disks. The game board, not a plank or a committee.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Peg 3</source>
        <translation>Tige 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Peg 2</source>
        <translation>Tige 2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Peg 1</source>
        <translation>Tige 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Base</source>
        <extracomment>What a screen reader calls the bar the three pegs stand on.</extracomment>
        <translation>Socle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>START</source>
        <extracomment>Written in capitals under the starting peg, in a small font: keep it about as short as the English (at most about 8 letters).</extracomment>
        <translation>DÉPART</translation>
    </message>
    <message>
        <location line="+4" />
        <source>END</source>
        <extracomment>Written in capitals under the ending peg, in a small font: keep it about as short as the English (at most about 8 letters).</extracomment>
        <translation>ARRIVÉE</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Start Automatic Play</source>
        <extracomment>A button 145 pixels wide: keep it short. The computer then solves the puzzle.</extracomment>
        <translation>Démonstration</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Plays the game for you!</source>
        <extracomment>Tooltip of the button that lets the computer solve the puzzle.</extracomment>
        <translation>L’ordinateur joue pour vous !</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop Automatic Play</source>
        <translation>Arrêter la démonstration</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Aborts automatic play</source>
        <translation>Interrompt la démonstration</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Start Manual Play</source>
        <extracomment>A button 145 pixels wide: keep it short. The player then moves the disks.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Appuyez sur deux des boutons 1, 2 et 3 : le 1er choisit le disque à déplacer, le 2e la tige où le poser</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop Manual Play</source>
        <translation>Arrêter la partie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Aborts manual play</source>
        <translation>Interrompt la partie</translation>
    </message>
</context>
<context>
    <name>TBoardPointer</name>
    <message>
        <location filename="../../window/boardpointer.cpp" line="+18" />
        <source>Click a peg to press its button; drag a peg's top disk onto another peg to move it</source>
        <extracomment>Tooltip and status bar text of the board (the pegs, their base and the disks).</extracomment>
        <translation>Cliquez sur une tige pour appuyer sur son bouton ; faites glisser le disque du haut vers une autre tige</translation>
    </message>
</context>
<context>
    <name>TBoardPresenter</name>
    <message>
        <location filename="../../window/boardpresenter.cpp" line="+52" />
        <source>The game is won: its moves stay as they are.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move or Redo is asked for after the player has won the game.</extracomment>
        <translation>La partie est gagnée : ses coups ne peuvent plus être repris ni rejoués.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No move to take back.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move finds no move.</extracomment>
        <translation>Aucun coup à reprendre.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No move taken back to make again.</source>
        <translation>Aucun coup repris à rejouer.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Manual play stopped.</source>
        <translation>Partie arrêtée.</translation>
    </message>
    <message>
        <location line="+89" />
        <source>The computer is finishing the game. Escape stops it.</source>
        <extracomment>Said and shown in the status bar when a peg or a command of the player's game is pressed while the computer finishes the game for the player.</extracomment>
        <translation>L’ordinateur termine la partie. Appuyez sur Échap pour l’arrêter.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Only in manual play: start it first.</source>
        <extracomment>Said and shown in the status bar when the next best move or Finish From Here is asked for outside the player's own game (Start Manual Play).</extracomment>
        <translation>Uniquement pendant une partie : appuyez d’abord sur « Jouer ».</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Finish stopped: your move.</source>
        <extracomment>The player stopped the computer finishing the game: the player moves on from here.</extracomment>
        <translation>Fin automatique arrêtée : à vous de jouer.</translation>
    </message>
    <message>
        <location line="+299" />
        <source>Information</source>
        <extracomment>Title of the message boxes that report the end of a game.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <location filename="../../dialogs/colorgrid.cpp" line="+23" />
        <source>black</source>
        <extracomment>The 16 standard colours of the colour dialog. Each name is spoken alone, as a noun ("Red, selected"), and after "Current colour:": write it as a noun stands in a list of colours.</extracomment>
        <translation>noir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>maroon</source>
        <extracomment>Dark red (#800000).</extracomment>
        <translation>bordeaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>green</source>
        <extracomment>Dark green (#008000).</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>olive</source>
        <extracomment>Dark yellow-green (#808000).</extracomment>
        <translation>olive</translation>
    </message>
    <message>
        <location line="+2" />
        <source>navy</source>
        <extracomment>Dark blue (#000080).</extracomment>
        <translation>bleu marine</translation>
    </message>
    <message>
        <location line="+2" />
        <source>purple</source>
        <extracomment>Dark purple (#800080).</extracomment>
        <translation>violet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>teal</source>
        <extracomment>Dark blue-green (#008080), as players name it.</extracomment>
        <translation>bleu canard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>silver</source>
        <extracomment>Light grey (#C0C0C0).</extracomment>
        <translation>argent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>gray</source>
        <extracomment>Middle grey (#808080).</extracomment>
        <translation>gris</translation>
    </message>
    <message>
        <location line="+1" />
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+2" />
        <source>lime</source>
        <extracomment>Bright green (#00FF00).</extracomment>
        <translation>vert citron</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+1" />
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fuchsia</source>
        <extracomment>Bright pink-purple, magenta (#FF00FF).</extracomment>
        <translation>fuchsia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>aqua</source>
        <extracomment>Bright blue-green, cyan (#00FFFF).</extracomment>
        <translation>cyan</translation>
    </message>
    <message>
        <location line="+1" />
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Colour grid</source>
        <translation>Grille de couleurs</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Current colour: %1.</source>
        <translation>Couleur actuelle : %1.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>FG</source>
        <extracomment>Marks the picked colour in its cell: short for "foreground". Two or three letters at most, or a sign such as a check mark.</extracomment>
        <translation>✓</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+17" />
        <source>%1 selected.</source>
        <extracomment>Spoken when a colour is picked; %1 is the colour's name.</extracomment>
        <translation>%1 choisi.</translation>
    </message>
    <message>
        <location filename="../../dialogs/colorgridaccessible.cpp" line="+35" />
        <source>%1, selected</source>
        <extracomment>What a screen reader calls the cell of the picked colour; %1 is the colour's name.</extracomment>
        <translation>%1, choisi</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <location filename="../../help/helpintroduction.cpp" line="+31" />
        <source>The first line of "%1" holds a NUL byte, so it names no program; the desktop's PDF viewer is used instead.</source>
        <translation>La première ligne de « %1 » contient un octet NUL et ne désigne donc aucun programme ; le lecteur PDF du bureau est utilisé à la place.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>I/O error %1 reading "%2": %3</source>
        <translation>Erreur d’E/S %1 à la lecture de « %2 » : %3</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Sorry, but you are missing the following help file.<byte value="xd" />
<byte value="xd" />
%1</source>
        <translation>Désolé, le fichier d’aide suivant est introuvable.<byte value="xd" />
<byte value="xd" />
%1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Shell Return = %1<byte value="xd" />
Adobe Reader = %2</source>
        <extracomment>%1 is the number the reader's start failed with, %2 the reader's path. "Adobe Reader" names the setting (the file AdobeReader.ini): keep it as it is.</extracomment>
        <translation>Code de retour = %1<byte value="xd" />
Adobe Reader = %2</translation>
    </message>
    <message>
        <location line="-7" />
        <source>Sorry, but the following help file cannot be read.<byte value="xd" />
<byte value="xd" />
%1</source>
        <translation>Désolé, le fichier d’aide suivant ne peut pas être lu.<byte value="xd" />
<byte value="xd" />
%1</translation>
    </message>
</context>
<context>
    <name>TInstanceGuard</name>
    <message>
        <location filename="../../instance/instanceguard.cpp" line="+591" />
        <source>a running copy holds %1 but does not answer; not starting another</source>
        <translation>une instance en cours d’exécution détient %1 mais ne répond pas ; aucune autre n’est lancée</translation>
    </message>
    <message>
        <location line="-13" />
        <source>cannot listen on %1 (%2)</source>
        <translation>impossible d’écouter sur %1 (%2)</translation>
    </message>
    <message>
        <location line="+78" />
        <source>only one copy should run, but the guard is off: %1</source>
        <translation>une seule instance devrait s’exécuter, mais la protection est désactivée : %1</translation>
    </message>
<message>
        <location line="+1" />
        <source>no session bus: DBUS_SESSION_BUS_ADDRESS is not set, and XDG_RUNTIME_DIR holds none</source>
        <translation>pas de bus de session : DBUS_SESSION_BUS_ADDRESS n’est pas définie, et XDG_RUNTIME_DIR n’en contient aucun</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot connect to the session bus (%1)</source>
        <translation>impossible de se connecter au bus de session (%1)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is held by a program that does not answer as Spindrel (%2); not starting another</source>
        <translation>%1 est détenu par un programme qui ne répond pas comme Spindrel (%2) ; aucune autre n’est lancée</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../../window/mainform.cpp" line="+59" />
        <source>Towers of Hanoi Program</source>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <location line="+83" />
        <source>&amp;Pegs</source>
        <translation>&amp;Tiges</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set the &amp;Starting Peg...</source>
        <translation>Choisir la tige de &amp;départ…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set the &amp;Ending Peg...</source>
        <translation>Choisir la tige d’&amp;arrivée…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set the &amp;Number of Disks...</source>
        <translation>Choisir le &amp;nombre de disques…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Re-Initialize All The Disks</source>
        <extracomment>Puts the whole tower back on the starting peg.</extracomment>
        <translation>&amp;Reconstruire la tour</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Hint: the Next Best Move</source>
        <extracomment>Marks and speaks the best next move of the player's game. Its key is H, whatever the language.</extracomment>
        <translation>&amp;Indice : le meilleur coup suivant</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Finish From Here</source>
        <extracomment>The computer finishes the player's game in the fewest moves. Its key is F, whatever the language.</extracomment>
        <translation>&amp;Terminer pour moi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Take Back the Last Move</source>
        <extracomment>Carries the last move of the player's game back. Its keys are Ctrl+Z and U, whatever the language.</extracomment>
        <translation>Reprendre le dernier co&amp;up</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Re&amp;do</source>
        <extracomment>Makes the last move taken back again. Its key is Ctrl+Shift+Z, whatever the language.</extracomment>
        <translation>Re&amp;jouer le coup repris</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Start From a S&amp;crambled Tower</source>
        <extracomment>Puts the disks on the pegs at random and starts manual play from there.</extracomment>
        <translation>Partir d’une tour &amp;mélangée</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Scra&amp;mble Number...</source>
        <extracomment>Asks for the number of a scrambled tower (shown in the status bar) and starts from it.</extracomment>
        <translation>Numéro de mélan&amp;ge…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set the &amp;Time Delay...</source>
        <translation>Choisir le &amp;délai…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Set the &amp;Background Color...</source>
        <translation>Choisir la couleur du &amp;fond…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set the &amp;Disks Color...</source>
        <translation>Choisir la couleur des d&amp;isques…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set the S&amp;pindle Color...</source>
        <translation>Choisir la couleur des &amp;tiges…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Introduction...</source>
        <translation>&amp;Introduction…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;About the Spindrel program...</source>
        <translation>À &amp;propos du programme Spindrel…</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <location filename="../../puzzle/puzzle.cpp" line="+107" />
        <source>There is no source disk!</source>
        <translation>La tige choisie en premier est vide !</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The source and destination disks are the same!</source>
        <translation>Vous avez choisi deux fois la même tige !</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The source disk is larger than the destination disk!</source>
        <translation>Impossible de poser un disque sur un plus petit !</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <location filename="../../dialogs/selectacolorform.cpp" line="+17" />
        <source>Select A Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
