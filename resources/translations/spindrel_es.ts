<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardDescription</name>
    <message>
        <location filename="../../puzzle/boarddescription.cpp" line="+25"/>
        <source>%1 to %2</source>
        <extracomment>A range of disk sizes, largest first, as in &quot;disks 9 to 3&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 and %2</source>
        <extracomment>Joins the last item of a list of disk sizes or ranges, as in &quot;6, 4 and 2&quot;; %1 is everything before it.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>Joins an item of a list of disk sizes or ranges that is not the last, as in &quot;9 to 7, 5&quot;; %1 is everything before it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Peg %1, start</source>
        <extracomment>The name of a peg in the spoken board: the starting peg, the ending peg, or neither.</extracomment>
        <translation>Varilla %1, inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1, end</source>
        <translation>Varilla %1, fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1</source>
        <translation>Varilla %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: empty.</source>
        <translation>%1: vacía.</translation>
    </message>
    <message numerus="yes">
        <location line="-28"/>
        <source>%1: disks %2.</source>
        <extracomment>What stands on one peg. %1 is the peg, as in &quot;Peg 1, start&quot;; %2 lists the sizes of the disks on it, bottom to top, as in &quot;9 to 7, 5 and 3&quot;; the count of disks picks the form.</extracomment>
        <translation>
            <numerusform>%1: disco %2.</numerusform>
            <numerusform>%1: discos %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>out of play</source>
        <extracomment>Where a disk is that the game does not use with fewer disks: it is on no peg. Not the sports term.</extracomment>
        <translation>fuera del tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>peg %1, level %2</source>
        <extracomment>Where a disk is, spoken after its name: on which peg, and how high (level 1 is the bottom).</extracomment>
        <translation>varilla %1, nivel %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken after every move. %1 is the disk&apos;s size, %2 and %3 the pegs; %4 is the move counter&apos;s caption, as in &quot;# moves = 5&quot;.</extracomment>
        <translation>Disco %1 de la varilla %2 a la varilla %3. %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disk %1 taken back from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player takes back a move (Take Back the Last Move): %1 is the disk&apos;s size, %2 the peg it leaves, %3 the peg it goes back to; %4 is the move counter&apos;s caption, as in &quot;# moves = 4&quot;.</extracomment>
        <translation>Movimiento deshecho: disco %1 de la varilla %2 a la varilla %3. %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk %1 moved again from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player makes a move taken back again (Redo): %1 is the disk&apos;s size, %2 and %3 the pegs; %4 is the move counter&apos;s caption, as in &quot;# moves = 5&quot;.</extracomment>
        <translation>Movimiento rehecho: disco %1 de la varilla %2 a la varilla %3. %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move %1 of %2: disk %3 from peg %4 to peg %5.</source>
        <extracomment>Spoken now and then while the computer plays: %1 is the number of the move, %2 the number of moves the whole game takes, %3 the disk&apos;s size, %4 and %5 the pegs.</extracomment>
        <translation>Movimiento %1 de %2: disco %3 de la varilla %4 a la varilla %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move %1 of %2.</source>
        <extracomment>Spoken now and then while the computer plays, between the moves it tells in full: %1 is the number of the move, %2 the number of moves the whole game takes.</extracomment>
        <translation>Movimiento %1 de %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1. %2.</source>
        <extracomment>Spoken when a game starts: %1 is the move counter&apos;s caption at 0 (&quot;# moves = 0&quot;), %2 the fewest moves under it (&quot;Fewest: 7&quot;).</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. %2 %3. %4.</source>
        <extracomment>Spoken when a game starts from a scrambled tower: %1 is its number (&quot;Scramble 4127&quot;), %2 the whole board in words, %3 the move counter&apos;s caption at 0 (&quot;# moves = 0&quot;), %4 the fewest moves from there (&quot;Fewest: 25&quot;).</extracomment>
        <translation>%1. %2 %3. %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk %1 back on peg %2.</source>
        <extracomment>Spoken when a disk dragged on the board goes back to its place (let go on its own peg, outside the pegs, after Escape, or refused): %1 is the disk&apos;s size, %2 its peg.</extracomment>
        <translation>El disco %1 vuelve a la varilla %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peg %1: pick cancelled.</source>
        <extracomment>Said when the player takes back the first press of a pair (Escape, or a click on the picked peg): the next press picks a peg again. %1 is the peg that was picked.</extracomment>
        <translation>Varilla %1: elección anulada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next: disk %1 from peg %2 to peg %3.</source>
        <extracomment>Spoken when the player asks for the next best move: %1 is the disk&apos;s size, %2 and %3 the pegs.</extracomment>
        <translation>Siguiente: disco %1 de la varilla %2 a la varilla %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves</source>
        <extracomment>The move counter&apos;s name for a screen reader, in place of its caption.</extracomment>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peg %1 is empty.</source>
        <translation>La varilla %1 está vacía.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1: disk %2 picked.</source>
        <translation>Varilla %1: disco %2 elegido.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>Elegido el disco %1 de la varilla %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tower restacked.</source>
        <translation>Torre reconstruida.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../app/commandlinehelp.cpp" line="+12"/>
        <source>Usage: spindrel [--help] [--version]
The Tower of Hanoi puzzle: solve it yourself with the peg buttons 1, 2 and 3,
or watch the computer solve it. Settings are in the Pegs and Options menus;
Help &gt; Introduction... opens the manual.

  -h, --help     show this help and exit
      --version  show the version and exit

Other arguments are ignored. Only one copy runs per user: starting another
brings the running window to the front.
</source>
        <extracomment>The answer to &quot;spindrel --help&quot; in a terminal. Keep the option names (-h, --help, --version) and the lines below 80 characters; name the buttons, menus and menu items as the game does.</extracomment>
        <translation>Uso: spindrel [--help] [--version]
El rompecabezas de las Torres de Hanói: resuélvelo tú mismo con los botones de
las varillas 1, 2 y 3, o mira cómo lo resuelve el ordenador. Los ajustes están
en los menús Varillas y Opciones; Ayuda &gt; Introducción... abre el manual.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Los demás argumentos se ignoran. Solo se ejecuta una instancia por usuario:
abrir otra pone en primer plano la ventana que ya está abierta.
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copyright (C) %1 %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after the version in &quot;spindrel --version&quot;, as GNU programs print them in your language. %1 is the year, %2 the authors (&quot;The Spindrel developers&quot;, untranslated). Keep the address and &quot;GPL-3.0-or-later&quot; as they are.</extracomment>
        <translation>Copyright (C) %1 %2
Licencia GPL-3.0-or-later: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: eres libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../desktop/translatedesktop.cpp" line="+31"/>
        <source>Spindrel</source>
        <translation>Spindrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tower of Hanoi</source>
        <translation>Torres de Hanói</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Llevar una torre de discos de una varilla a otra, o ver cómo lo hace el ordenador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words of the menu entry and the software centre: keep the semicolons, one after every word. Add the words a player of your language would search for.</extracomment>
        <translation>hanói;hanoi;torre;torres;rompecabezas;puzle;discos;varillas;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Llevar una torre de discos de una varilla a otra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Spindrel developers</source>
        <extracomment>The authors, as the software centre names them under the game&apos;s name.</extracomment>
        <translation>Los desarrolladores de Spindrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel es el rompecabezas de las Torres de Hanói. Tres varillas se alzan sobre una base común y en la varilla inicial hay una torre de 3 a 9 discos, el mayor abajo. Lleva toda la torre a la varilla final, un disco cada vez, sin poner nunca un disco sobre otro más pequeño.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play with the peg buttons, the keys 1, 2 and 3, the mouse or a finger: tap a peg, or drag its top disk onto another</source>
        <translation>Juega con los botones de las varillas, las teclas 1, 2 y 3, el ratón o el dedo: toca una varilla o arrastra su disco de arriba hasta otra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stuck? The game marks the next best move, or finishes the game for you from where the disks stand</source>
        <translation>¿Atascado? El juego marca el mejor movimiento siguiente o termina la partida por ti desde donde están los discos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fewest moves the tower needs stand under the counter, and your count is measured against them</source>
        <translation>Bajo el contador aparece el mínimo de movimientos que necesita la torre, y tu número de movimientos se compara con él</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or watch the computer solve the puzzle with animated moves, and stop it at any time</source>
        <translation>O mira cómo el ordenador resuelve el rompecabezas con movimientos animados, y detén la demostración cuando quieras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A screen reader hears every move, and the whole board at the press of a key</source>
        <translation>Un lector de pantalla anuncia cada movimiento, y todo el tablero con solo pulsar una tecla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the pegs, the number of disks, the speed and the colours</source>
        <translation>Elige las varillas, el número de discos, la velocidad y los colores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spindrel speaks English, German, French, Spanish, Italian, Polish, Brazilian Portuguese and Russian.</source>
        <extracomment>The languages of the game, each named in your language. A new language is added here in English and in every translation.</extracomment>
        <translation>Spindrel habla español, inglés, alemán, francés, italiano, polaco, portugués de Brasil y ruso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play on the board with the mouse or a finger, ask for the next best move, let the computer finish your game, and see how your count compares with the fewest moves. A screen reader hears every move. The game, its help and its manual page speak seven languages besides English, now also Brazilian Portuguese and Russian.</source>
        <extracomment>What is new in this version, for the software centre.</extracomment>
        <translation>Juega sobre el tablero con el ratón o el dedo, pide el mejor movimiento siguiente, deja que el ordenador termine tu partida y compara tus movimientos con el mínimo. Un lector de pantalla anuncia cada movimiento. El juego, su ayuda y su página de manual están disponibles en siete idiomas además del inglés; ahora también en portugués de Brasil y en ruso.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../app/display.cpp" line="+64"/>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>ningún compositor Wayland responde en WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>ningún servidor X responde en DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, and %2</source>
        <extracomment>Joins the two reasons: no Wayland compositor answers (%1), and no X server answers (%2).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no display to open the window on: %1</source>
        <extracomment>Printed to the terminal when the game cannot open its window; %1 says why.</extracomment>
        <translation>no hay ninguna pantalla en la que abrir la ventana: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no X display to open the window on: DISPLAY is not set</source>
        <translation>no hay ninguna pantalla X en la que abrir la ventana: DISPLAY no está definida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no Wayland display to open the window on: WAYLAND_DISPLAY is not set</source>
        <translation>no hay ninguna pantalla Wayland en la que abrir la ventana: WAYLAND_DISPLAY no está definida</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <location filename="../../dialogs/inputbox.cpp" line="+41"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message numerus="yes">
        <location filename="../../puzzle/play.cpp" line="+94"/>
        <source># moves = %n</source>
        <extracomment>The move counter under the board, shown during a game and spoken after every move. Keep it short (a label about 75 pixels wide). Say it the language&apos;s own way, as in &quot;Moves: 5&quot;: the &quot;#&quot; and &quot;=&quot; are an English habit and are read aloud as words.</extracomment>
        <translation>
            <numerusform>Movimientos: %n</numerusform>
            <numerusform>Movimientos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>Congradulations!  You took %n moves<byte value="xd"/>
to complete the game for %1 disks.</source>
        <extracomment>Shown when the player has carried the tower. Translate the meaning, not the misspelling &quot;Congradulations&quot; (the English text keeps it on purpose). %n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>¡Enhorabuena! Has hecho %n movimiento<byte value="xd"/>
para terminar la partida con %1 discos.</numerusform>
            <numerusform>¡Enhorabuena! Has hecho %n movimientos<byte value="xd"/>
para terminar la partida con %1 discos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>The computer used %n moves<byte value="xd"/>
to complete the game with %1 disks!</source>
        <extracomment>%n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>¡El ordenador ha hecho %n movimiento<byte value="xd"/>
para terminar la partida con %1 discos!</numerusform>
            <numerusform>¡El ordenador ha hecho %n movimientos<byte value="xd"/>
para terminar la partida con %1 discos!</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Fewest: %1</source>
        <extracomment>Under the move counter: the fewest moves that carry the tower (7 for 3 disks). Keep it as short as the counter&apos;s caption.</extracomment>
        <translation>Mínimo: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Time: %1</source>
        <extracomment>Under the fewest moves in manual play: the time since the first move, as in &quot;Time: 1:07&quot; (minutes and seconds). Keep it as short as the counter&apos;s caption.</extracomment>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scramble %1</source>
        <extracomment>In the status bar during a game from a scrambled tower: %1 is the number that gives the same tower again (Pegs &gt; Scramble Number...).</extracomment>
        <translation>Mezcla %1</translation>
    </message>
    <message numerus="yes">
        <location line="+56"/>
        <source>%n moves in %1, %2 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) in the fewest moves possible: %n moves in all, made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 of them by the computer.</extracomment>
        <translation>
            <numerusform>%n movimiento en %1, %2 del ordenador: el mínimo posible.</numerusform>
            <numerusform>%n movimientos en %1, %2 del ordenador: el mínimo posible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves in %1, %2 of them by the computer: %3 more than the fewest, %4.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here): %n moves in all, made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 of them by the computer, %3 more than the fewest, which are %4.</extracomment>
        <translation>
            <numerusform>%n movimiento en %1, %2 del ordenador: %3 más que el mínimo (%4).</numerusform>
            <numerusform>%n movimientos en %1, %2 del ordenador: %3 más que el mínimo (%4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n moves in %1: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible, in the time %1 (&quot;1:07&quot;, minutes and seconds).</extracomment>
        <translation>
            <numerusform>%n movimiento en %1: el mínimo posible.</numerusform>
            <numerusform>%n movimientos en %1: el mínimo posible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves in %1: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n movimiento en %1: %2 más que el mínimo (%3).</numerusform>
            <numerusform>%n movimientos en %1: %2 más que el mínimo (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n moves, %1 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) in the fewest moves possible: %n moves in all, %1 of them made by the computer.</extracomment>
        <translation>
            <numerusform>%n movimiento, %1 del ordenador: el mínimo posible.</numerusform>
            <numerusform>%n movimientos, %1 del ordenador: el mínimo posible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n moves, %1 of them by the computer: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here): %n moves in all, %1 of them made by the computer, %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n movimiento, %1 del ordenador: %2 más que el mínimo (%3).</numerusform>
            <numerusform>%n movimientos, %1 del ordenador: %2 más que el mínimo (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible.</extracomment>
        <translation>
            <numerusform>%n movimiento: el mínimo posible.</numerusform>
            <numerusform>%n movimientos: el mínimo posible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves: %1 more than the fewest, %2.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made, %1 more than the fewest, which are %2.</extracomment>
        <translation>
            <numerusform>%n movimiento: %1 más que el mínimo (%2).</numerusform>
            <numerusform>%n movimientos: %1 más que el mínimo (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The computer completed %n moves<byte value="xd"/>
before it was manually stopped!</source>
        <extracomment>The player stopped automatic play; %n is the number of moves made. Keep the line break.</extracomment>
        <translation>
            <numerusform>¡El ordenador ha hecho %n movimiento<byte value="xd"/>
antes de que lo detuvieras!</numerusform>
            <numerusform>¡El ordenador ha hecho %n movimientos<byte value="xd"/>
antes de que lo detuvieras!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-150"/>
        <source>The game for %2 disks is complete:<byte value="xd"/>
%n moves, %1 of them by the computer.</source>
        <extracomment>Shown when the tower is carried in the player&apos;s game and the computer made some or all of its moves (Finish From Here). %n is the number of moves in all, %1 how many of them the computer made, %2 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>La partida de %2 discos ha terminado:<byte value="xd"/>
%n movimiento, %1 del ordenador.</numerusform>
            <numerusform>La partida de %2 discos ha terminado:<byte value="xd"/>
%n movimientos, %1 del ordenador.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>as many as the fewest.</source>
        <extracomment>Ends the verdict of a won game in which moves were taken back and whose moves that stand are no more than the fewest: it matched them, but not at the first try.</extracomment>
        <translation>tantos como el mínimo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 more than the fewest, %2.</source>
        <translation>%1 más que el mínimo (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n moves, %1 taken back, in %2, %3 of them by the computer: %4</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) and moves were taken back: %n moves that stand, %1 moves taken back, the time %2 (&quot;1:07&quot;, minutes and seconds), %3 of the moves by the computer; %4 ends it, &quot;as many as the fewest.&quot; or &quot;2 more than the fewest, 7.&quot;.</extracomment>
        <translation>
            <numerusform>%n movimiento en %2 (deshechos: %1), %3 del ordenador: %4</numerusform>
            <numerusform>%n movimientos en %2 (deshechos: %1), %3 del ordenador: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves, %1 taken back, in %2: %3</source>
        <extracomment>In the status bar when the player has carried the tower and took moves back: %n moves that stand, %1 moves taken back, the time %2 (&quot;1:07&quot;, minutes and seconds); %3 ends it, &quot;as many as the fewest.&quot; or &quot;2 more than the fewest, 7.&quot;.</extracomment>
        <translation>
            <numerusform>%n movimiento en %2 (deshechos: %1): %3</numerusform>
            <numerusform>%n movimientos en %2 (deshechos: %1): %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves, %1 taken back, %2 of them by the computer: %3</source>
        <extracomment>As &quot;%n moves, %1 taken back, in %2, %3 of them by the computer: %4&quot;, where games are not timed: %2 is the computer&apos;s moves, %3 the ending.</extracomment>
        <translation>
            <numerusform>%n movimiento (deshechos: %1), %2 del ordenador: %3</numerusform>
            <numerusform>%n movimientos (deshechos: %1), %2 del ordenador: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves, %1 taken back: %2</source>
        <extracomment>As &quot;%n moves, %1 taken back, in %2: %3&quot;, where games are not timed: %2 is the ending.</extracomment>
        <translation>
            <numerusform>%n movimiento (deshechos: %1): %2</numerusform>
            <numerusform>%n movimientos (deshechos: %1): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScrambleCommands</name>
    <message>
        <location filename="../../dialogs/scramblecommands.cpp" line="+33"/>
        <source>Scramble Number</source>
        <extracomment>Title of the box that asks for the number of a scrambled tower.</extracomment>
        <translation>Número de mezcla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of the scrambled tower (%1-%2)</source>
        <extracomment>The prompt of that box; the number is the one the status bar shows during such a game.</extracomment>
        <translation>Número de la torre mezclada (%1–%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A scramble number is a whole number from %1 to %2.</source>
        <extracomment>Shown in an error box when the number typed for a scrambled tower will not do.</extracomment>
        <translation>El número de mezcla debe ser un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <location filename="../../dialogs/settingscommands.cpp" line="+30"/>
        <source>Enter New Starting Peg Number</source>
        <translation>Nueva varilla inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting Peg Number (1-3</source>
        <extracomment>The English text lacks its closing parenthesis and keeps it so; a translation closes it.</extracomment>
        <translation>Número de la varilla inicial (1–3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter New Ending Peg Number</source>
        <translation>Nueva varilla final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ending Peg Number (1-3)</source>
        <translation>Número de la varilla final (1–3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter The Number Of Disks</source>
        <translation>Número de discos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Disks (3-9)</source>
        <translation>Número de discos (3–9)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter Time Delay</source>
        <translation>Retardo de la animación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of milliseconds (0-100)</source>
        <translation>Número de milisegundos (0–100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../../dialogs/aboutform.cpp" line="+26"/>
        <source>Towers of Hanoi Game</source>
        <translation>Juego de las Torres de Hanói</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spindrel Program</source>
        <translation>Programa Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright (C) %1 The Spindrel developers</source>
        <extracomment>%1 is the years. The holder is the project&apos;s developers, as a name stands in this line.</extracomment>
        <translation>© %1 Los desarrolladores de Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SPINDREL program was written by:</source>
        <translation>El programa SPINDREL ha sido escrito por:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Spindrel developers</source>
        <extracomment>Continues &quot;The SPINDREL program was written by:&quot;, and goes on in the next lines.</extracomment>
        <translation>los desarrolladores de Spindrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as free software for the Linux desktop,</source>
        <translation>como software libre para Linux,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>bajo la GPL-3.0-or-later, en C++20</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>con la biblioteca Qt 6 Widgets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and CMake</source>
        <translation>y CMake</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and bug reports:</source>
        <translation>Preguntas, ideas e informes de errores:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>please use the project&apos;s issue tracker</source>
        <translation>usa el gestor de incidencias del proyecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The latest version of this program may be found at</source>
        <translation>La última versión de este programa está en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Spindrel source repository</source>
        <translation>el repositorio de código fuente de Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Desarrollado con GCC, Qt 6 y CMake en Debian</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About the Spindrel Program</source>
        <translation>Acerca del programa Spindrel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>About the Spindrel program</source>
        <translation>Acerca del programa Spindrel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Picture: the towers of Hanoi</source>
        <translation>Imagen: las Torres de Hanói</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <location filename="../../window/board.cpp" line="+37"/>
        <source>Either selects source disk spindle or moves selected disk to this spindle</source>
        <extracomment>Tooltip of each of the peg buttons 1, 2 and 3 under the pegs.</extracomment>
        <translation>Elige la varilla de la que tomar un disco o pone el disco elegido en esta varilla</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the playing area: the pegs, their base and the disks. The game board, not a plank or a committee.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Peg 3</source>
        <translation>Varilla 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg 2</source>
        <translation>Varilla 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg 1</source>
        <translation>Varilla 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base</source>
        <extracomment>What a screen reader calls the bar the three pegs stand on.</extracomment>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>START</source>
        <extracomment>Written in capitals under the starting peg, in a small font: keep it about as short as the English (at most about 8 letters).</extracomment>
        <translation>INICIO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>END</source>
        <extracomment>Written in capitals under the ending peg, in a small font: keep it about as short as the English (at most about 8 letters).</extracomment>
        <translation>FIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Automatic Play</source>
        <extracomment>A button 145 pixels wide: keep it short. The computer then solves the puzzle.</extracomment>
        <translation>Demostración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plays the game for you!</source>
        <extracomment>Tooltip of the button that lets the computer solve the puzzle.</extracomment>
        <translation>¡El ordenador juega por ti!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Automatic Play</source>
        <translation>Detener demostración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborts automatic play</source>
        <translation>Interrumpe la demostración</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start Manual Play</source>
        <extracomment>A button 145 pixels wide: keep it short. The player then moves the disks.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Pulsa dos de los botones 1, 2 y 3: el primero elige el disco que quieres mover y el segundo lo lleva a la varilla de ese botón</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Manual Play</source>
        <translation>Detener partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborts manual play</source>
        <translation>Interrumpe la partida</translation>
    </message>
</context>
<context>
    <name>TBoardPointer</name>
    <message>
        <location filename="../../window/boardpointer.cpp" line="+19"/>
        <source>Click a peg to press its button; drag a peg&apos;s top disk onto another peg to move it</source>
        <extracomment>Tooltip and status bar text of the board (the pegs, their base and the disks).</extracomment>
        <translation>Un clic en una varilla equivale a pulsar su botón; arrastra el disco de arriba a otra varilla</translation>
    </message>
</context>
<context>
    <name>TBoardPresenter</name>
    <message>
        <location filename="../../window/boardpresenter.cpp" line="+52"/>
        <source>The game is won: its moves stay as they are.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move or Redo is asked for after the player has won the game.</extracomment>
        <translation>La partida ya está ganada: sus movimientos no se pueden cambiar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No move to take back.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move finds no move.</extracomment>
        <translation>No hay ningún movimiento que deshacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No move taken back to make again.</source>
        <translation>No hay ningún movimiento deshecho que rehacer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Manual play stopped.</source>
        <translation>Partida detenida.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The computer is finishing the game. Escape stops it.</source>
        <extracomment>Said and shown in the status bar when a peg or a command of the player&apos;s game is pressed while the computer finishes the game for the player.</extracomment>
        <translation>El ordenador está terminando la partida. Esc lo detiene.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only in manual play: start it first.</source>
        <extracomment>Said and shown in the status bar when the next best move or Finish From Here is asked for outside the player&apos;s own game (Start Manual Play).</extracomment>
        <translation>Solo durante una partida: pulsa primero «Jugar».</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Finish stopped: your move.</source>
        <extracomment>The player stopped the computer finishing the game: the player moves on from here.</extracomment>
        <translation>Final automático detenido: te toca mover.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>Information</source>
        <extracomment>Title of the message boxes that report the end of a game.</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>Taken back: %1</source>
        <extracomment>Said by B after the time of a manual game in which moves were taken back (and not made again): %1 is how many. Keep it as short as &quot;Time: %1&quot;.</extracomment>
        <translation>Deshechos: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual play ended: the tower was restacked.</source>
        <extracomment>Shown in the status bar and said, before the board, when Re-Initialize, a new number of disks or a new starting or ending peg ends the player&apos;s game.</extracomment>
        <translation>Partida terminada: torre reconstruida.</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <location filename="../../dialogs/colorgrid.cpp" line="+23"/>
        <source>black</source>
        <extracomment>The 16 standard colours of the colour dialog. Each name is spoken alone, as a noun (&quot;Red, selected&quot;), and after &quot;Current colour:&quot;: write it as a noun stands in a list of colours.</extracomment>
        <translation>negro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>maroon</source>
        <extracomment>Dark red (#800000).</extracomment>
        <translation>granate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <extracomment>Dark green (#008000).</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>olive</source>
        <extracomment>Dark yellow-green (#808000).</extracomment>
        <translation>oliva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>navy</source>
        <extracomment>Dark blue (#000080).</extracomment>
        <translation>azul marino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>purple</source>
        <extracomment>Dark purple (#800080).</extracomment>
        <translation>morado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>teal</source>
        <extracomment>Dark blue-green (#008080), as players name it.</extracomment>
        <translation>verde azulado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>silver</source>
        <extracomment>Light grey (#C0C0C0).</extracomment>
        <translation>plata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gray</source>
        <extracomment>Middle grey (#808080).</extracomment>
        <translation>gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lime</source>
        <extracomment>Bright green (#00FF00).</extracomment>
        <translation>lima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fuchsia</source>
        <extracomment>Bright pink-purple, magenta (#FF00FF).</extracomment>
        <translation>fucsia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aqua</source>
        <extracomment>Bright blue-green, cyan (#00FFFF).</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Colour grid</source>
        <translation>Cuadrícula de colores</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Current colour: %1.</source>
        <translation>Color actual: %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>FG</source>
        <extracomment>Marks the picked colour in its cell: short for &quot;foreground&quot;. Two or three letters at most, or a sign such as a check mark.</extracomment>
        <translation>✓</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+17"/>
        <source>%1 selected.</source>
        <extracomment>Spoken when a colour is picked; %1 is the colour&apos;s name.</extracomment>
        <translation>%1 elegido.</translation>
    </message>
    <message>
        <location filename="../../dialogs/colorgridaccessible.cpp" line="+35"/>
        <source>%1, selected</source>
        <extracomment>What a screen reader calls the cell of the picked colour; %1 is the colour&apos;s name.</extracomment>
        <translation>%1, elegido</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <location filename="../../help/helpintroduction.cpp" line="+31"/>
        <source>The first line of &quot;%1&quot; holds a NUL byte, so it names no program; the desktop&apos;s PDF viewer is used instead.</source>
        <translation>La primera línea de «%1» contiene un byte NUL, así que no nombra ningún programa; se usa en su lugar el visor de PDF del escritorio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O error %1 reading &quot;%2&quot;: %3</source>
        <translation>Error de E/S %1 al leer «%2»: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sorry, but you are missing the following help file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Lo siento, falta el siguiente archivo de ayuda.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shell Return = %1<byte value="xd"/>
Adobe Reader = %2</source>
        <extracomment>%1 is the number the reader&apos;s start failed with, %2 the reader&apos;s path. &quot;Adobe Reader&quot; names the setting (the file AdobeReader.ini): keep it as it is.</extracomment>
        <translation>Código de retorno = %1<byte value="xd"/>
Adobe Reader = %2</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Sorry, but the following help file cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Lo siento, no se puede leer el siguiente archivo de ayuda.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TInstanceGuard</name>
    <message>
        <location filename="../../instance/instanceguard.cpp" line="+107"/>
        <source>a running copy holds %1 but does not answer; not starting another</source>
        <translation>una instancia en marcha tiene %1 pero no responde; no se abre otra</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>cannot listen on %1 (%2)</source>
        <translation>no se puede escuchar en %1 (%2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>only one copy should run, but the guard is off: %1</source>
        <translation>solo debería ejecutarse una instancia, pero la protección está desactivada: %1</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>no session bus: DBUS_SESSION_BUS_ADDRESS is not set, and XDG_RUNTIME_DIR holds none</source>
        <translation>no hay bus de sesión: DBUS_SESSION_BUS_ADDRESS no está definida y XDG_RUNTIME_DIR no contiene ninguno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot connect to the session bus (%1)</source>
        <translation>no se puede conectar al bus de sesión (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is held by a program that does not answer as Spindrel (%2); not starting another</source>
        <translation>%1 lo tiene un programa que no responde como Spindrel (%2); no se abre otra</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../../window/mainform.cpp" line="+88"/>
        <source>Towers of Hanoi Program</source>
        <translation>Torres de Hanói</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>&amp;Pegs</source>
        <translation>&amp;Varillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Starting Peg...</source>
        <translation>Elegir la varilla &amp;inicial...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Ending Peg...</source>
        <translation>Elegir la varilla fina&amp;l...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the &amp;Number of Disks...</source>
        <translation>Elegir el &amp;número de discos...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Re-Initialize All The Disks</source>
        <extracomment>Puts the whole tower back on the starting peg.</extracomment>
        <translation>&amp;Reconstruir la torre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Hint: the Next Best Move</source>
        <extracomment>Marks and speaks the best next move of the player&apos;s game. Its key is H, whatever the language.</extracomment>
        <translation>&amp;Pista: el mejor movimiento siguiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Finish From Here</source>
        <extracomment>The computer finishes the player&apos;s game in the fewest moves. Its key is F, whatever the language.</extracomment>
        <translation>&amp;Terminar por mí</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Take Back the Last Move</source>
        <extracomment>Carries the last move of the player&apos;s game back. Its keys are Ctrl+Z and U, whatever the language.</extracomment>
        <translation>&amp;Deshacer el último movimiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;do</source>
        <extracomment>Makes the last move taken back again. Its key is Ctrl+Shift+Z, whatever the language.</extracomment>
        <translation>Reha&amp;cer el movimiento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start From a S&amp;crambled Tower</source>
        <extracomment>Puts the disks on the pegs at random and starts manual play from there.</extracomment>
        <translation>Empezar con una torre &amp;mezclada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scra&amp;mble Number...</source>
        <extracomment>Asks for the number of a scrambled tower (shown in the status bar) and starts from it.</extracomment>
        <translation>Número de me&amp;zcla...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Time Delay...</source>
        <translation>Elegir el &amp;retardo de la animación...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the &amp;Background Color...</source>
        <translation>Elegir el color del &amp;fondo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Disks Color...</source>
        <translation>Elegir el color de los &amp;discos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the S&amp;pindle Color...</source>
        <translation>Elegir el color de las &amp;varillas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Introduction...</source>
        <translation>&amp;Introducción...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About the Spindrel program...</source>
        <translation>&amp;Acerca del programa Spindrel...</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <location filename="../../puzzle/puzzle.cpp" line="+116"/>
        <source>There is no source disk!</source>
        <translation>¡La primera varilla que has elegido está vacía!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source and destination disks are the same!</source>
        <translation>¡Has elegido dos veces la misma varilla!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source disk is larger than the destination disk!</source>
        <translation>¡No se puede poner un disco sobre otro más pequeño!</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <location filename="../../dialogs/selectacolorform.cpp" line="+17"/>
        <source>Select A Color</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
