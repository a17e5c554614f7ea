<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardDescription</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Peg %1, start</source>
        <translation>Stab %1, Start</translation>
    </message>
    <message>
        <source>Peg %1, end</source>
        <translation>Stab %1, Ziel</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Stab %1</translation>
    </message>
    <message>
        <source>%1: empty.</source>
        <translation>%1: leer.</translation>
    </message>
    <message>
        <source>%1: disk %2.</source>
        <translation>%1: Scheibe %2.</translation>
    </message>
    <message>
        <source>%1: disks %2.</source>
        <translation>%1: Scheiben %2.</translation>
    </message>
    <message>
        <source>out of play</source>
        <translation>nicht im Spiel</translation>
    </message>
    <message>
        <source>peg %1, level %2</source>
        <translation>Stab %1, Ebene %2</translation>
    </message>
    <message>
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <translation>Scheibe %1 von Stab %2 auf Stab %3. %4.</translation>
    </message>
    <message>
        <source>Peg %1 is empty.</source>
        <translation>Stab %1 ist leer.</translation>
    </message>
    <message>
        <source>Peg %1: disk %2 picked.</source>
        <translation>Stab %1: Scheibe %2 gewählt.</translation>
    </message>
    <message>
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>Scheibe %1 auf Stab %2 ist gewählt.</translation>
    </message>
    <message>
        <source>Tower restacked.</source>
        <translation>Turm neu aufgebaut.</translation>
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
        <translation>Türme von Hanoi</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Einen Scheibenturm von einem Stab auf einen anderen versetzen oder dem Computer dabei zusehen</translation>
    </message>
    <message>
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words: keep the semicolons, one after every word.</extracomment>
        <translation>hanoi;turm;türme;rätsel;knobelspiel;scheiben;stäbe;</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Einen Scheibenturm von einem Stab auf einen anderen versetzen</translation>
    </message>
    <message>
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel ist das Knobelspiel „Türme von Hanoi“. Drei Stäbe stehen auf einem gemeinsamen Sockel, und auf dem Startstab liegt ein Turm aus 3 bis 9 Scheiben, die größte zuunterst. Versetzen Sie den ganzen Turm auf den Zielstab, immer nur eine Scheibe auf einmal, und legen Sie nie eine größere Scheibe auf eine kleinere.</translation>
    </message>
    <message>
        <source>Play it yourself with the three peg buttons, from the mouse or the keyboard, or let the computer solve it with animated moves that you can stop at any time. Choose the pegs, the number of disks, the speed of the animation and the colours.</source>
        <translation>Spielen Sie selbst mit den drei Stab-Knöpfen, mit der Maus oder der Tastatur, oder lassen Sie den Computer das Rätsel mit animierten Zügen lösen, die Sie jederzeit anhalten können. Wählen Sie die Stäbe, die Anzahl der Scheiben, das Tempo der Animation und die Farben.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source># moves = %1</source>
        <translation># Züge = %1</translation>
    </message>
    <message numerus="yes">
        <source>Congradulations!  You took %n moves<byte value="xd"/>
to complete the game for %1 disks.</source>
        <translation>
            <numerusform>Herzlichen Glückwunsch!  Sie haben %n Zug gebraucht,<byte value="xd"/>
um das Spiel mit %1 Scheiben zu lösen.</numerusform>
            <numerusform>Herzlichen Glückwunsch!  Sie haben %n Züge gebraucht,<byte value="xd"/>
um das Spiel mit %1 Scheiben zu lösen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer used %n moves<byte value="xd"/>
to complete the game with %1 disks!</source>
        <translation>
            <numerusform>Der Computer hat %n Zug gebraucht,<byte value="xd"/>
um das Spiel mit %1 Scheiben zu lösen!</numerusform>
            <numerusform>Der Computer hat %n Züge gebraucht,<byte value="xd"/>
um das Spiel mit %1 Scheiben zu lösen!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer completed %n moves<byte value="xd"/>
before it was manually stopped!</source>
        <translation>
            <numerusform>Der Computer hat %n Zug ausgeführt,<byte value="xd"/>
bevor er von Hand angehalten wurde!</numerusform>
            <numerusform>Der Computer hat %n Züge ausgeführt,<byte value="xd"/>
bevor er von Hand angehalten wurde!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Enter New Starting Peg Number</source>
        <translation>Neuen Startstab eingeben</translation>
    </message>
    <message>
        <source>Starting Peg Number (1-3</source>
        <translation>Nummer des Startstabs (1-3)</translation>
    </message>
    <message>
        <source>Enter New Ending Peg Number</source>
        <translation>Neuen Zielstab eingeben</translation>
    </message>
    <message>
        <source>Ending Peg Number (1-3)</source>
        <translation>Nummer des Zielstabs (1-3)</translation>
    </message>
    <message>
        <source>Enter The Number Of Disks</source>
        <translation>Anzahl der Scheiben eingeben</translation>
    </message>
    <message>
        <source>Number of Disks (3-9)</source>
        <translation>Anzahl der Scheiben (3-9)</translation>
    </message>
    <message>
        <source>Enter Time Delay</source>
        <translation>Verzögerung eingeben</translation>
    </message>
    <message>
        <source>Number of milliseconds (0-100)</source>
        <translation>Anzahl der Millisekunden (0-100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Towers of Hanoi Game</source>
        <translation>Spiel „Türme von Hanoi“</translation>
    </message>
    <message>
        <source>Spindrel Program</source>
        <translation>Programm Spindrel</translation>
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
        <translation>Das Programm SPINDREL wurde geschrieben von:</translation>
    </message>
    <message>
        <source>The Spindrel developers</source>
        <translation>den Spindrel-Entwicklern</translation>
    </message>
    <message>
        <source>as free software for the Linux desktop,</source>
        <translation>als freie Software für den Linux-Desktop,</translation>
    </message>
    <message>
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>lizenziert unter GPL-3.0-or-later, in C++20</translation>
    </message>
    <message>
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>mit dem Toolkit Qt 6 Widgets</translation>
    </message>
    <message>
        <source>and CMake</source>
        <translation>und CMake</translation>
    </message>
    <message>
        <source>Questions, ideas and bug reports:</source>
        <translation>Fragen, Ideen und Fehlerberichte:</translation>
    </message>
    <message>
        <source>please use the project&apos;s issue tracker</source>
        <translation>bitte im Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>The latest version of this program may be found at</source>
        <translation>Die neueste Version dieses Programms liegt</translation>
    </message>
    <message>
        <source>the Spindrel source repository</source>
        <translation>im Quellcode-Repository von Spindrel</translation>
    </message>
    <message>
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Entwickelt mit GCC, Qt 6 und CMake unter Debian</translation>
    </message>
    <message>
        <source>About the Spindrel Program</source>
        <translation>Über das Programm Spindrel</translation>
    </message>
    <message>
        <source>About the Spindrel program</source>
        <translation>Über das Programm Spindrel</translation>
    </message>
    <message>
        <source>Picture: the towers of Hanoi</source>
        <translation>Bild: die Türme von Hanoi</translation>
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
        <translation>Wählt entweder den Stab der Quellscheibe oder versetzt die gewählte Scheibe auf diesen Stab</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Peg 3</source>
        <translation>Stab 3</translation>
    </message>
    <message>
        <source>Peg 2</source>
        <translation>Stab 2</translation>
    </message>
    <message>
        <source>Peg 1</source>
        <translation>Stab 1</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Scheibe %1</translation>
    </message>
    <message>
        <source>Start Automatic Play</source>
        <translation>Computer spielen lassen</translation>
    </message>
    <message>
        <source>Plays the game for you!</source>
        <translation>Spielt das Spiel für Sie!</translation>
    </message>
    <message>
        <source>Stop Automatic Play</source>
        <translation>Computer anhalten</translation>
    </message>
    <message>
        <source>Aborts automatic play</source>
        <translation>Bricht das Spiel des Computers ab</translation>
    </message>
    <message>
        <source>Start Manual Play</source>
        <translation>Selbst spielen</translation>
    </message>
    <message>
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Zwei der Knöpfe 1 2 3 drücken; der 1. wählt die Quellscheibe, der 2. versetzt sie auf seinen Stab</translation>
    </message>
    <message>
        <source>Stop Manual Play</source>
        <translation>Eigenes Spiel beenden</translation>
    </message>
    <message>
        <source>Aborts manual play</source>
        <translation>Bricht das eigene Spiel ab</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Colour grid</source>
        <translation>Farbraster</translation>
    </message>
    <message>
        <source>Current colour: %1.</source>
        <translation>Aktuelle Farbe: %1.</translation>
    </message>
    <message>
        <source>FG</source>
        <extracomment>Marks the picked colour: short for &quot;foreground&quot;.</extracomment>
        <translation>VG</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 gewählt.</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, gewählt</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <source>The first line of &quot;%1&quot; holds a NUL byte, so it names no program; the desktop&apos;s PDF viewer is used instead.</source>
        <translation>Die erste Zeile von „%1“ enthält ein NUL-Byte und nennt daher kein Programm; stattdessen wird der PDF-Betrachter des Desktops verwendet.</translation>
    </message>
    <message>
        <source>I/O error %1 reading &quot;%2&quot;: %3</source>
        <translation>E/A-Fehler %1 beim Lesen von „%2“: %3</translation>
    </message>
    <message>
        <source>Sorry, but you are missing the following help file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Leider fehlt die folgende Hilfedatei.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Shell Return = %1<byte value="xd"/>
Adobe Reader = %2</source>
        <translation>Rückgabewert = %1<byte value="xd"/>
Adobe Reader = %2</translation>
    </message>
    <message>
        <source>Sorry, but the following help file cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Leider kann die folgende Hilfedatei nicht gelesen werden.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Towers of Hanoi Program</source>
        <translation>Türme von Hanoi</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Stäbe</translation>
    </message>
    <message>
        <source>Set the &amp;Starting Peg...</source>
        <translation>&amp;Startstab festlegen...</translation>
    </message>
    <message>
        <source>Set the &amp;Ending Peg...</source>
        <translation>&amp;Zielstab festlegen...</translation>
    </message>
    <message>
        <source>Set the &amp;Number of Disks...</source>
        <translation>&amp;Anzahl der Scheiben festlegen...</translation>
    </message>
    <message>
        <source>&amp;Re-Initialize All The Disks</source>
        <translation>Alle Scheiben &amp;neu aufstellen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Set the &amp;Time Delay...</source>
        <translation>&amp;Verzögerung festlegen...</translation>
    </message>
    <message>
        <source>Set the &amp;Background Color...</source>
        <translation>&amp;Hintergrundfarbe festlegen...</translation>
    </message>
    <message>
        <source>Set the &amp;Disks Color...</source>
        <translation>&amp;Scheibenfarbe festlegen...</translation>
    </message>
    <message>
        <source>Set the S&amp;pindle Color...</source>
        <translation>S&amp;tabfarbe festlegen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Introduction...</source>
        <translation>&amp;Einführung...</translation>
    </message>
    <message>
        <source>&amp;About the Spindrel program...</source>
        <translation>Ü&amp;ber das Programm Spindrel...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Manual play stopped.</source>
        <translation>Eigenes Spiel beendet.</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>There is no source disk!</source>
        <translation>Es gibt keine Quellscheibe!</translation>
    </message>
    <message>
        <source>The source and destination disks are the same!</source>
        <translation>Quell- und Zielscheibe sind dieselbe!</translation>
    </message>
    <message>
        <source>The source disk is larger than the destination disk!</source>
        <translation>Die Quellscheibe ist größer als die Zielscheibe!</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <source>Select A Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
