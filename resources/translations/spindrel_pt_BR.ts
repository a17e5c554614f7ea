<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>%1 e %2</translation>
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
        <translation>Pino %1, início</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1, end</source>
        <translation>Pino %1, fim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1</source>
        <translation>Pino %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: empty.</source>
        <translation>%1: vazio.</translation>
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
        <translation>fora do jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>peg %1, level %2</source>
        <extracomment>Where a disk is, spoken after its name: on which peg, and how high (level 1 is the bottom).</extracomment>
        <translation>pino %1, nível %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken after every move. %1 is the disk&apos;s size, %2 and %3 the pegs; %4 is the move counter&apos;s caption, as in &quot;# moves = 5&quot;.</extracomment>
        <translation>Disco %1 do pino %2 para o pino %3. %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disk %1 taken back from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player takes back a move (Take Back the Last Move): %1 is the disk&apos;s size, %2 the peg it leaves, %3 the peg it goes back to; %4 is the move counter&apos;s caption, as in &quot;# moves = 4&quot;.</extracomment>
        <translation>Movimento desfeito: disco %1 do pino %2 para o pino %3. %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk %1 moved again from peg %2 to peg %3. %4.</source>
        <extracomment>Spoken when the player makes a move taken back again (Redo): %1 is the disk&apos;s size, %2 and %3 the pegs; %4 is the move counter&apos;s caption, as in &quot;# moves = 5&quot;.</extracomment>
        <translation>Movimento refeito: disco %1 do pino %2 para o pino %3. %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move %1 of %2: disk %3 from peg %4 to peg %5.</source>
        <extracomment>Spoken now and then while the computer plays: %1 is the number of the move, %2 the number of moves the whole game takes, %3 the disk&apos;s size, %4 and %5 the pegs.</extracomment>
        <translation>Movimento %1 de %2: disco %3 do pino %4 para o pino %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move %1 of %2.</source>
        <extracomment>Spoken now and then while the computer plays, between the moves it tells in full: %1 is the number of the move, %2 the number of moves the whole game takes.</extracomment>
        <translation>Movimento %1 de %2.</translation>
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
        <translation>O disco %1 volta para o pino %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peg %1: pick cancelled.</source>
        <extracomment>Said when the player takes back the first press of a pair (Escape, or a click on the picked peg): the next press picks a peg again. %1 is the peg that was picked.</extracomment>
        <translation>Pino %1: escolha cancelada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next: disk %1 from peg %2 to peg %3.</source>
        <extracomment>Spoken when the player asks for the next best move: %1 is the disk&apos;s size, %2 and %3 the pegs.</extracomment>
        <translation>Próximo: disco %1 do pino %2 para o pino %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves</source>
        <extracomment>The move counter&apos;s name for a screen reader, in place of its caption.</extracomment>
        <translation>
            <numerusform>%n movimento</numerusform>
            <numerusform>%n movimentos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peg %1 is empty.</source>
        <translation>O pino %1 está vazio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg %1: disk %2 picked.</source>
        <translation>Pino %1: disco %2 escolhido.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>O disco %1 do pino %2 está escolhido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tower restacked.</source>
        <translation>Torre reconstruída.</translation>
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
O quebra-cabeça da Torre de Hanói: resolva você mesmo com os botões dos
pinos 1, 2 e 3, ou veja o computador resolvê-lo. As configurações ficam nos
menus Pinos e Opções; Ajuda &gt; Introdução... abre o manual.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Outros argumentos são ignorados. Só uma instância é executada por usuário:
abrir outra traz para a frente a janela que já está aberta.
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
Licença GPL-3.0-or-later: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.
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
        <translation>Torre de Hanói</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Leve uma torre de discos de um pino a outro ou veja o computador fazer isso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words of the menu entry and the software centre: keep the semicolons, one after every word. Add the words a player of your language would search for.</extracomment>
        <translation>hanói;hanoi;torre;quebra-cabeça;discos;pinos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Leve uma torre de discos de um pino a outro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Spindrel developers</source>
        <extracomment>The authors, as the software centre names them under the game&apos;s name.</extracomment>
        <translation>Os desenvolvedores do Spindrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel é o quebra-cabeça da Torre de Hanói. Três pinos ficam sobre uma base comum, e no pino inicial há uma torre de 3 a 9 discos, com o maior embaixo. Leve a torre inteira para o pino final, um disco por vez, sem nunca colocar um disco maior sobre um menor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play with the peg buttons, the keys 1, 2 and 3, the mouse or a finger: tap a peg, or drag its top disk onto another</source>
        <translation>Jogue com os botões dos pinos, as teclas 1, 2 e 3, o mouse ou o dedo: toque em um pino ou arraste o disco de cima dele até outro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stuck? The game marks the next best move, or finishes the game for you from where the disks stand</source>
        <translation>Empacou? O jogo marca o melhor próximo movimento ou termina a partida por você a partir de onde os discos estão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fewest moves the tower needs stand under the counter, and your count is measured against them</source>
        <translation>O mínimo de movimentos de que a torre precisa aparece embaixo do contador, e os seus movimentos são comparados com ele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Or watch the computer solve the puzzle with animated moves, and stop it at any time</source>
        <translation>Ou veja o computador resolver o quebra-cabeça com movimentos animados e pare a demonstração quando quiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A screen reader hears every move, and the whole board at the press of a key</source>
        <translation>Um leitor de tela anuncia cada movimento e, com uma tecla, o tabuleiro inteiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the pegs, the number of disks, the speed and the colours</source>
        <translation>Escolha os pinos, o número de discos, a velocidade e as cores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spindrel speaks English, German, French, Spanish, Italian, Polish, Brazilian Portuguese and Russian.</source>
        <extracomment>The languages of the game, each named in your language. A new language is added here in English and in every translation.</extracomment>
        <translation>Spindrel fala português do Brasil, inglês, alemão, francês, espanhol, italiano, polonês e russo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play on the board with the mouse or a finger, ask for the next best move, let the computer finish your game, and see how your count compares with the fewest moves. A screen reader hears every move. The game, its help and its manual page speak seven languages besides English, now also Brazilian Portuguese and Russian.</source>
        <extracomment>What is new in this version, for the software centre.</extracomment>
        <translation>Jogue direto no tabuleiro com o mouse ou o dedo, peça o melhor próximo movimento, deixe o computador terminar a partida por você e compare os seus movimentos com o mínimo. Um leitor de tela anuncia cada movimento. O jogo, a ajuda e a página de manual falam sete idiomas além do inglês, agora também português do Brasil e russo.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../app/display.cpp" line="+64"/>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>nenhum compositor Wayland responde em WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>nenhum servidor X responde em DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, and %2</source>
        <extracomment>Joins the two reasons: no Wayland compositor answers (%1), and no X server answers (%2).</extracomment>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no display to open the window on: %1</source>
        <extracomment>Printed to the terminal when the game cannot open its window; %1 says why.</extracomment>
        <translation>não há nenhuma tela onde abrir a janela: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no X display to open the window on: DISPLAY is not set</source>
        <translation>não há nenhuma tela X onde abrir a janela: DISPLAY não está definida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no Wayland display to open the window on: WAYLAND_DISPLAY is not set</source>
        <translation>não há nenhuma tela Wayland onde abrir a janela: WAYLAND_DISPLAY não está definida</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <location filename="../../dialogs/inputbox.cpp" line="+41"/>
        <source>OK</source>
        <translation>OK</translation>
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
            <numerusform>Movimentos: %n</numerusform>
            <numerusform>Movimentos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>Congradulations!  You took %n moves<byte value="xd"/>
to complete the game for %1 disks.</source>
        <extracomment>Shown when the player has carried the tower. Translate the meaning, not the misspelling &quot;Congradulations&quot; (the English text keeps it on purpose). %n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>Parabéns! Você concluiu a partida com %1 discos<byte value="xd"/>
em %n movimento.</numerusform>
            <numerusform>Parabéns! Você concluiu a partida com %1 discos<byte value="xd"/>
em %n movimentos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>The computer used %n moves<byte value="xd"/>
to complete the game with %1 disks!</source>
        <extracomment>%n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>O computador concluiu a partida com %1 discos<byte value="xd"/>
em %n movimento!</numerusform>
            <numerusform>O computador concluiu a partida com %1 discos<byte value="xd"/>
em %n movimentos!</numerusform>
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
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scramble %1</source>
        <extracomment>In the status bar during a game from a scrambled tower: %1 is the number that gives the same tower again (Pegs &gt; Scramble Number...).</extracomment>
        <translation>Embaralhamento %1</translation>
    </message>
    <message numerus="yes">
        <location line="+56"/>
        <source>%n moves in %1, %2 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) in the fewest moves possible: %n moves in all, made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 of them by the computer.</extracomment>
        <translation>
            <numerusform>%n movimento em %1, %2 do computador: o mínimo possível.</numerusform>
            <numerusform>%n movimentos em %1, %2 do computador: o mínimo possível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves in %1, %2 of them by the computer: %3 more than the fewest, %4.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here): %n moves in all, made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 of them by the computer, %3 more than the fewest, which are %4.</extracomment>
        <translation>
            <numerusform>%n movimento em %1, %2 do computador: %3 a mais que o mínimo (%4).</numerusform>
            <numerusform>%n movimentos em %1, %2 do computador: %3 a mais que o mínimo (%4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n moves in %1: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible, in the time %1 (&quot;1:07&quot;, minutes and seconds).</extracomment>
        <translation>
            <numerusform>%n movimento em %1: o mínimo possível.</numerusform>
            <numerusform>%n movimentos em %1: o mínimo possível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves in %1: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made in the time %1 (&quot;1:07&quot;, minutes and seconds), %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n movimento em %1: %2 a mais que o mínimo (%3).</numerusform>
            <numerusform>%n movimentos em %1: %2 a mais que o mínimo (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n moves, %1 of them by the computer: the fewest possible.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) in the fewest moves possible: %n moves in all, %1 of them made by the computer.</extracomment>
        <translation>
            <numerusform>%n movimento, %1 do computador: o mínimo possível.</numerusform>
            <numerusform>%n movimentos, %1 do computador: o mínimo possível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n moves, %1 of them by the computer: %2 more than the fewest, %3.</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here): %n moves in all, %1 of them made by the computer, %2 more than the fewest, which are %3.</extracomment>
        <translation>
            <numerusform>%n movimento, %1 do computador: %2 a mais que o mínimo (%3).</numerusform>
            <numerusform>%n movimentos, %1 do computador: %2 a mais que o mínimo (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves: the fewest possible.</source>
        <extracomment>In the status bar when the player has carried the tower in the fewest moves possible.</extracomment>
        <translation>
            <numerusform>%n movimento: o mínimo possível.</numerusform>
            <numerusform>%n movimentos: o mínimo possível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves: %1 more than the fewest, %2.</source>
        <extracomment>In the status bar when the player has carried the tower: %n moves made, %1 more than the fewest, which are %2.</extracomment>
        <translation>
            <numerusform>%n movimento: %1 a mais que o mínimo (%2).</numerusform>
            <numerusform>%n movimentos: %1 a mais que o mínimo (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The computer completed %n moves<byte value="xd"/>
before it was manually stopped!</source>
        <extracomment>The player stopped automatic play; %n is the number of moves made. Keep the line break.</extracomment>
        <translation>
            <numerusform>O computador fez %n movimento<byte value="xd"/>
antes de você pará-lo!</numerusform>
            <numerusform>O computador fez %n movimentos<byte value="xd"/>
antes de você pará-lo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-150"/>
        <source>The game for %2 disks is complete:<byte value="xd"/>
%n moves, %1 of them by the computer.</source>
        <extracomment>Shown when the tower is carried in the player&apos;s game and the computer made some or all of its moves (Finish From Here). %n is the number of moves in all, %1 how many of them the computer made, %2 the number of disks (3 to 9). Keep the line break.</extracomment>
        <translation>
            <numerusform>A partida com %2 discos foi concluída:<byte value="xd"/>
%n movimento, %1 do computador.</numerusform>
            <numerusform>A partida com %2 discos foi concluída:<byte value="xd"/>
%n movimentos, %1 do computador.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>as many as the fewest.</source>
        <extracomment>Ends the verdict of a won game in which moves were taken back and whose moves that stand are no more than the fewest: it matched them, but not at the first try.</extracomment>
        <translation>igual ao mínimo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 more than the fewest, %2.</source>
        <translation>%1 a mais que o mínimo (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n moves, %1 taken back, in %2, %3 of them by the computer: %4</source>
        <extracomment>In the status bar when the computer finished the player&apos;s game (Finish From Here) and moves were taken back: %n moves that stand, %1 moves taken back, the time %2 (&quot;1:07&quot;, minutes and seconds), %3 of the moves by the computer; %4 ends it, &quot;as many as the fewest.&quot; or &quot;2 more than the fewest, 7.&quot;.</extracomment>
        <translation>
            <numerusform>%n movimento em %2 (desfeitos: %1), %3 do computador: %4</numerusform>
            <numerusform>%n movimentos em %2 (desfeitos: %1), %3 do computador: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves, %1 taken back, in %2: %3</source>
        <extracomment>In the status bar when the player has carried the tower and took moves back: %n moves that stand, %1 moves taken back, the time %2 (&quot;1:07&quot;, minutes and seconds); %3 ends it, &quot;as many as the fewest.&quot; or &quot;2 more than the fewest, 7.&quot;.</extracomment>
        <translation>
            <numerusform>%n movimento em %2 (desfeitos: %1): %3</numerusform>
            <numerusform>%n movimentos em %2 (desfeitos: %1): %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n moves, %1 taken back, %2 of them by the computer: %3</source>
        <extracomment>As &quot;%n moves, %1 taken back, in %2, %3 of them by the computer: %4&quot;, where games are not timed: %2 is the computer&apos;s moves, %3 the ending.</extracomment>
        <translation>
            <numerusform>%n movimento (desfeitos: %1), %2 do computador: %3</numerusform>
            <numerusform>%n movimentos (desfeitos: %1), %2 do computador: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n moves, %1 taken back: %2</source>
        <extracomment>As &quot;%n moves, %1 taken back, in %2: %3&quot;, where games are not timed: %2 is the ending.</extracomment>
        <translation>
            <numerusform>%n movimento (desfeitos: %1): %2</numerusform>
            <numerusform>%n movimentos (desfeitos: %1): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScrambleCommands</name>
    <message>
        <location filename="../../dialogs/scramblecommands.cpp" line="+33"/>
        <source>Scramble Number</source>
        <extracomment>Title of the box that asks for the number of a scrambled tower.</extracomment>
        <translation>Número do embaralhamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of the scrambled tower (%1-%2)</source>
        <extracomment>The prompt of that box; the number is the one the status bar shows during such a game.</extracomment>
        <translation>Número da torre embaralhada (%1–%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A scramble number is a whole number from %1 to %2.</source>
        <extracomment>Shown in an error box when the number typed for a scrambled tower will not do.</extracomment>
        <translation>O número do embaralhamento deve ser um número inteiro de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <location filename="../../dialogs/settingscommands.cpp" line="+30"/>
        <source>Enter New Starting Peg Number</source>
        <translation>Novo pino inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starting Peg Number (1-3</source>
        <extracomment>The English text lacks its closing parenthesis and keeps it so; a translation closes it.</extracomment>
        <translation>Número do pino inicial (1–3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter New Ending Peg Number</source>
        <translation>Novo pino final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ending Peg Number (1-3)</source>
        <translation>Número do pino final (1–3)</translation>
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
        <translation>Atraso da animação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of milliseconds (0-100)</source>
        <translation>Número de milissegundos (0–100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../../dialogs/aboutform.cpp" line="+26"/>
        <source>Towers of Hanoi Game</source>
        <translation>Jogo da Torre de Hanói</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spindrel Program</source>
        <translation>Programa Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright (C) %1 The Spindrel developers</source>
        <extracomment>%1 is the years. The holder is the project&apos;s developers, as a name stands in this line.</extracomment>
        <translation>© %1 Os desenvolvedores do Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SPINDREL program was written by:</source>
        <translation>O programa SPINDREL foi escrito por:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Spindrel developers</source>
        <extracomment>Continues &quot;The SPINDREL program was written by:&quot;, and goes on in the next lines.</extracomment>
        <translation>os desenvolvedores do Spindrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as free software for the Linux desktop,</source>
        <translation>como software livre para Linux,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>sob a GPL-3.0-or-later, em C++20</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>com o toolkit Qt 6 Widgets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and CMake</source>
        <translation>e CMake</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions, ideas and bug reports:</source>
        <translation>Dúvidas, ideias e relatos de erros:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>please use the project&apos;s issue tracker</source>
        <translation>use o rastreador de problemas do projeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The latest version of this program may be found at</source>
        <translation>A versão mais recente deste programa está</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Spindrel source repository</source>
        <translation>no repositório de código-fonte do Spindrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Desenvolvido com GCC, Qt 6 e CMake no Debian</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About the Spindrel Program</source>
        <translation>Sobre o programa Spindrel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>About the Spindrel program</source>
        <translation>Sobre o programa Spindrel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Picture: the towers of Hanoi</source>
        <translation>Imagem: as torres de Hanói</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <location filename="../../window/board.cpp" line="+37"/>
        <source>Either selects source disk spindle or moves selected disk to this spindle</source>
        <extracomment>Tooltip of each of the peg buttons 1, 2 and 3 under the pegs.</extracomment>
        <translation>Escolhe o pino de onde tirar um disco ou coloca o disco escolhido neste pino</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Board</source>
        <extracomment>What a screen reader calls the playing area: the pegs, their base and the disks. The game board, not a plank or a committee.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Peg 3</source>
        <translation>Pino 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg 2</source>
        <translation>Pino 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peg 1</source>
        <translation>Pino 1</translation>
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
        <translation>INÍCIO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>END</source>
        <extracomment>Written in capitals under the ending peg, in a small font: keep it about as short as the English (at most about 8 letters).</extracomment>
        <translation>FIM</translation>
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
        <translation>Demonstração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plays the game for you!</source>
        <extracomment>Tooltip of the button that lets the computer solve the puzzle.</extracomment>
        <translation>O computador joga por você!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Automatic Play</source>
        <translation>Parar demonstração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborts automatic play</source>
        <translation>Interrompe a demonstração</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start Manual Play</source>
        <extracomment>A button 145 pixels wide: keep it short. The player then moves the disks.</extracomment>
        <translation>Jogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Aperte dois dos botões 1 2 3: o primeiro escolhe o disco de cima, o segundo o leva para o pino desse botão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Manual Play</source>
        <translation>Parar partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborts manual play</source>
        <translation>Interrompe a partida</translation>
    </message>
</context>
<context>
    <name>TBoardPointer</name>
    <message>
        <location filename="../../window/boardpointer.cpp" line="+19"/>
        <source>Click a peg to press its button; drag a peg&apos;s top disk onto another peg to move it</source>
        <extracomment>Tooltip and status bar text of the board (the pegs, their base and the disks).</extracomment>
        <translation>Clique em um pino para apertar o botão dele; arraste o disco de cima até outro pino para movê-lo</translation>
    </message>
</context>
<context>
    <name>TBoardPresenter</name>
    <message>
        <location filename="../../window/boardpresenter.cpp" line="+52"/>
        <source>The game is won: its moves stay as they are.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move or Redo is asked for after the player has won the game.</extracomment>
        <translation>A partida já foi ganha: os movimentos não podem mais ser alterados.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No move to take back.</source>
        <extracomment>Said and shown in the status bar when Take Back the Last Move finds no move.</extracomment>
        <translation>Nenhum movimento para desfazer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No move taken back to make again.</source>
        <translation>Nenhum movimento desfeito para refazer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Manual play stopped.</source>
        <translation>Partida interrompida.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The computer is finishing the game. Escape stops it.</source>
        <extracomment>Said and shown in the status bar when a peg or a command of the player&apos;s game is pressed while the computer finishes the game for the player.</extracomment>
        <translation>O computador está terminando a partida. Aperte Esc para interrompê-lo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only in manual play: start it first.</source>
        <extracomment>Said and shown in the status bar when the next best move or Finish From Here is asked for outside the player&apos;s own game (Start Manual Play).</extracomment>
        <translation>Só durante uma partida: comece primeiro com “Jogar”.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Finish stopped: your move.</source>
        <extracomment>The player stopped the computer finishing the game: the player moves on from here.</extracomment>
        <translation>O computador parou: sua vez.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>Information</source>
        <extracomment>Title of the message boxes that report the end of a game.</extracomment>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>Taken back: %1</source>
        <extracomment>Said by B after the time of a manual game in which moves were taken back (and not made again): %1 is how many. Keep it as short as &quot;Time: %1&quot;.</extracomment>
        <translation>Desfeitos: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual play ended: the tower was restacked.</source>
        <extracomment>Shown in the status bar and said, before the board, when Re-Initialize, a new number of disks or a new starting or ending peg ends the player&apos;s game.</extracomment>
        <translation>Partida encerrada: torre reconstruída.</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <location filename="../../dialogs/colorgrid.cpp" line="+23"/>
        <source>black</source>
        <extracomment>The 16 standard colours of the colour dialog. Each name is spoken alone, as a noun (&quot;Red, selected&quot;), and after &quot;Current colour:&quot;: write it as a noun stands in a list of colours.</extracomment>
        <translation>preto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>maroon</source>
        <extracomment>Dark red (#800000).</extracomment>
        <translation>bordô</translation>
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
        <translation>azul-marinho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>purple</source>
        <extracomment>Dark purple (#800080).</extracomment>
        <translation>roxo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>teal</source>
        <extracomment>Dark blue-green (#008080), as players name it.</extracomment>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>silver</source>
        <extracomment>Light grey (#C0C0C0).</extracomment>
        <translation>prata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gray</source>
        <extracomment>Middle grey (#808080).</extracomment>
        <translation>cinza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lime</source>
        <extracomment>Bright green (#00FF00).</extracomment>
        <translation>verde-limão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>amarelo</translation>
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
        <translation>fúcsia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aqua</source>
        <extracomment>Bright blue-green, cyan (#00FFFF).</extracomment>
        <translation>ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Colour grid</source>
        <translation>Grade de cores</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Current colour: %1.</source>
        <translation>Cor atual: %1.</translation>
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
        <translation>%1 escolhido.</translation>
    </message>
    <message>
        <location filename="../../dialogs/colorgridaccessible.cpp" line="+35"/>
        <source>%1, selected</source>
        <extracomment>What a screen reader calls the cell of the picked colour; %1 is the colour&apos;s name.</extracomment>
        <translation>%1, escolhido</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <location filename="../../help/helpintroduction.cpp" line="+31"/>
        <source>The first line of &quot;%1&quot; holds a NUL byte, so it names no program; the desktop&apos;s PDF viewer is used instead.</source>
        <translation>A primeira linha de “%1” contém um byte NUL, portanto não indica nenhum programa; em vez disso, é usado o visualizador de PDF da área de trabalho.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O error %1 reading &quot;%2&quot;: %3</source>
        <translation>Erro de E/S %1 ao ler “%2”: %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sorry, but you are missing the following help file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Desculpe, mas está faltando o seguinte arquivo de ajuda.<byte value="xd"/>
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
        <translation>Desculpe, mas o seguinte arquivo de ajuda não pode ser lido.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TInstanceGuard</name>
    <message>
        <location filename="../../instance/instanceguard.cpp" line="+107"/>
        <source>a running copy holds %1 but does not answer; not starting another</source>
        <translation>uma instância em execução detém %1, mas não responde; nenhuma outra será aberta</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>cannot listen on %1 (%2)</source>
        <translation>não é possível escutar em %1 (%2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>only one copy should run, but the guard is off: %1</source>
        <translation>só uma instância deveria ser executada, mas a proteção está desligada: %1</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>no session bus: DBUS_SESSION_BUS_ADDRESS is not set, and XDG_RUNTIME_DIR holds none</source>
        <translation>nenhum barramento de sessão: DBUS_SESSION_BUS_ADDRESS não está definida, e XDG_RUNTIME_DIR não contém nenhum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot connect to the session bus (%1)</source>
        <translation>não é possível conectar ao barramento de sessão (%1)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is held by a program that does not answer as Spindrel (%2); not starting another</source>
        <translation>%1 está ocupado por um programa que não responde como o Spindrel (%2); nenhuma outra instância será aberta</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../../window/mainform.cpp" line="+88"/>
        <source>Towers of Hanoi Program</source>
        <translation>Torre de Hanói</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>&amp;Pegs</source>
        <translation>&amp;Pinos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Starting Peg...</source>
        <translation>Definir o pino &amp;inicial...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Ending Peg...</source>
        <translation>Definir o &amp;pino final...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the &amp;Number of Disks...</source>
        <translation>Definir o &amp;número de discos...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Re-Initialize All The Disks</source>
        <extracomment>Puts the whole tower back on the starting peg.</extracomment>
        <translation>&amp;Reconstruir a torre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Hint: the Next Best Move</source>
        <extracomment>Marks and speaks the best next move of the player&apos;s game. Its key is H, whatever the language.</extracomment>
        <translation>&amp;Dica: o melhor próximo movimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Finish From Here</source>
        <extracomment>The computer finishes the player&apos;s game in the fewest moves. Its key is F, whatever the language.</extracomment>
        <translation>&amp;Terminar por mim</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Take Back the Last Move</source>
        <extracomment>Carries the last move of the player&apos;s game back. Its keys are Ctrl+Z and U, whatever the language.</extracomment>
        <translation>Desfazer o ú&amp;ltimo movimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;do</source>
        <extracomment>Makes the last move taken back again. Its key is Ctrl+Shift+Z, whatever the language.</extracomment>
        <translation>Refa&amp;zer o movimento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start From a S&amp;crambled Tower</source>
        <extracomment>Puts the disks on the pegs at random and starts manual play from there.</extracomment>
        <translation>Começar de uma torre &amp;embaralhada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scra&amp;mble Number...</source>
        <extracomment>Asks for the number of a scrambled tower (shown in the status bar) and starts from it.</extracomment>
        <translation>Número do e&amp;mbaralhamento...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Time Delay...</source>
        <translation>Definir o &amp;atraso da animação...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the &amp;Background Color...</source>
        <translation>Definir a cor do &amp;fundo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the &amp;Disks Color...</source>
        <translation>Definir a cor dos &amp;discos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the S&amp;pindle Color...</source>
        <translation>Definir a cor dos &amp;pinos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Introduction...</source>
        <translation>&amp;Introdução...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About the Spindrel program...</source>
        <translation>&amp;Sobre o programa Spindrel...</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <location filename="../../puzzle/puzzle.cpp" line="+116"/>
        <source>There is no source disk!</source>
        <translation>O primeiro pino que você escolheu está vazio!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source and destination disks are the same!</source>
        <translation>Você escolheu o mesmo pino duas vezes!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source disk is larger than the destination disk!</source>
        <translation>Não é possível colocar um disco sobre um menor!</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <location filename="../../dialogs/selectacolorform.cpp" line="+17"/>
        <source>Select A Color</source>
        <translation>Escolha a cor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
