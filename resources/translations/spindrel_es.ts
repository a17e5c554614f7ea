<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardDescription</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Peg %1, start</source>
        <translation>Varilla %1, inicio</translation>
    </message>
    <message>
        <source>Peg %1, end</source>
        <translation>Varilla %1, fin</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Varilla %1</translation>
    </message>
    <message>
        <source>%1: empty.</source>
        <translation>%1: vacía.</translation>
    </message>
    <message>
        <source>%1: disk %2.</source>
        <translation>%1: disco %2.</translation>
    </message>
    <message>
        <source>%1: disks %2.</source>
        <translation>%1: discos %2.</translation>
    </message>
    <message>
        <source>out of play</source>
        <translation>fuera de juego</translation>
    </message>
    <message>
        <source>peg %1, level %2</source>
        <translation>varilla %1, nivel %2</translation>
    </message>
    <message>
        <source>Disk %1 from peg %2 to peg %3. %4.</source>
        <translation>Disco %1 de la varilla %2 a la varilla %3. %4.</translation>
    </message>
    <message>
        <source>Peg %1 is empty.</source>
        <translation>La varilla %1 está vacía.</translation>
    </message>
    <message>
        <source>Peg %1: disk %2 picked.</source>
        <translation>Varilla %1: disco %2 elegido.</translation>
    </message>
    <message>
        <source>Disk %1 on peg %2 is picked.</source>
        <translation>El disco %1 de la varilla %2 está elegido.</translation>
    </message>
    <message>
        <source>Tower restacked.</source>
        <translation>Torre reconstruida.</translation>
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
        <translation>Torres de Hanói</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another, or watch the computer do it</source>
        <translation>Llevar una torre de discos de una varilla a otra, o ver cómo lo hace el ordenador</translation>
    </message>
    <message>
        <source>hanoi;tower;puzzle;disks;pegs;</source>
        <extracomment>Search words: keep the semicolons, one after every word.</extracomment>
        <translation>hanói;hanoi;torre;rompecabezas;discos;varillas;</translation>
    </message>
    <message>
        <source>Carry a tower of disks from one peg to another</source>
        <translation>Llevar una torre de discos de una varilla a otra</translation>
    </message>
    <message>
        <source>Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one.</source>
        <translation>Spindrel es el rompecabezas de las Torres de Hanói. Tres varillas se alzan sobre una base común y en la varilla inicial hay una torre de 3 a 9 discos, el mayor abajo. Lleva toda la torre a la varilla final, un disco cada vez, sin poner nunca un disco sobre otro más pequeño.</translation>
    </message>
    <message>
        <source>Play it yourself with the three peg buttons, from the mouse or the keyboard, or let the computer solve it with animated moves that you can stop at any time. Choose the pegs, the number of disks, the speed of the animation and the colours.</source>
        <translation>Juega tú mismo con los tres botones de las varillas, con el ratón o el teclado, o deja que el ordenador lo resuelva con movimientos animados que puedes detener en cualquier momento. Elige las varillas, el número de discos, la velocidad de la animación y los colores.</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source># moves = %1</source>
        <translation># movimientos = %1</translation>
    </message>
    <message numerus="yes">
        <source>Congradulations!  You took %n moves<byte value="xd"/>
to complete the game for %1 disks.</source>
        <translation>
            <numerusform>¡Enhorabuena!  Has hecho %n movimiento<byte value="xd"/>
para completar el juego con %1 discos.</numerusform>
            <numerusform>¡Enhorabuena!  Has hecho %n movimientos<byte value="xd"/>
para completar el juego con %1 discos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer used %n moves<byte value="xd"/>
to complete the game with %1 disks!</source>
        <translation>
            <numerusform>¡El ordenador ha hecho %n movimiento<byte value="xd"/>
para completar el juego con %1 discos!</numerusform>
            <numerusform>¡El ordenador ha hecho %n movimientos<byte value="xd"/>
para completar el juego con %1 discos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer completed %n moves<byte value="xd"/>
before it was manually stopped!</source>
        <translation>
            <numerusform>¡El ordenador hizo %n movimiento<byte value="xd"/>
antes de que lo detuvieras!</numerusform>
            <numerusform>¡El ordenador hizo %n movimientos<byte value="xd"/>
antes de que lo detuvieras!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Enter New Starting Peg Number</source>
        <translation>Introduce la nueva varilla inicial</translation>
    </message>
    <message>
        <source>Starting Peg Number (1-3</source>
        <translation>Número de la varilla inicial (1-3)</translation>
    </message>
    <message>
        <source>Enter New Ending Peg Number</source>
        <translation>Introduce la nueva varilla final</translation>
    </message>
    <message>
        <source>Ending Peg Number (1-3)</source>
        <translation>Número de la varilla final (1-3)</translation>
    </message>
    <message>
        <source>Enter The Number Of Disks</source>
        <translation>Introduce el número de discos</translation>
    </message>
    <message>
        <source>Number of Disks (3-9)</source>
        <translation>Número de discos (3-9)</translation>
    </message>
    <message>
        <source>Enter Time Delay</source>
        <translation>Introduce el retardo</translation>
    </message>
    <message>
        <source>Number of milliseconds (0-100)</source>
        <translation>Número de milisegundos (0-100)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Towers of Hanoi Game</source>
        <translation>Juego de las Torres de Hanói</translation>
    </message>
    <message>
        <source>Spindrel Program</source>
        <translation>Programa Spindrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Copyright (C) %1</source>
        <translation>Copyright (C) %1</translation>
    </message>
    <message>
        <source>The SPINDREL program was written by:</source>
        <translation>El programa SPINDREL fue escrito por:</translation>
    </message>
    <message>
        <source>The Spindrel developers</source>
        <translation>los desarrolladores de Spindrel</translation>
    </message>
    <message>
        <source>as free software for the Linux desktop,</source>
        <translation>como software libre para el escritorio Linux,</translation>
    </message>
    <message>
        <source>licensed GPL-3.0-or-later, in C++20</source>
        <translation>con licencia GPL-3.0-or-later, en C++20</translation>
    </message>
    <message>
        <source>with the Qt 6 Widgets toolkit</source>
        <translation>con la biblioteca Qt 6 Widgets</translation>
    </message>
    <message>
        <source>and CMake</source>
        <translation>y CMake</translation>
    </message>
    <message>
        <source>Questions, ideas and bug reports:</source>
        <translation>Preguntas, ideas e informes de errores:</translation>
    </message>
    <message>
        <source>please use the project&apos;s issue tracker</source>
        <translation>usa el gestor de incidencias del proyecto</translation>
    </message>
    <message>
        <source>The latest version of this program may be found at</source>
        <translation>La última versión de este programa está en</translation>
    </message>
    <message>
        <source>the Spindrel source repository</source>
        <translation>el repositorio de código fuente de Spindrel</translation>
    </message>
    <message>
        <source>Developed with GCC, Qt 6 and CMake on Debian</source>
        <translation>Desarrollado con GCC, Qt 6 y CMake en Debian</translation>
    </message>
    <message>
        <source>About the Spindrel Program</source>
        <translation>Acerca del programa Spindrel</translation>
    </message>
    <message>
        <source>About the Spindrel program</source>
        <translation>Acerca del programa Spindrel</translation>
    </message>
    <message>
        <source>Picture: the towers of Hanoi</source>
        <translation>Imagen: las Torres de Hanói</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <source>Either selects source disk spindle or moves selected disk to this spindle</source>
        <translation>Elige la varilla del disco de origen o mueve el disco elegido a esta varilla</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Peg 3</source>
        <translation>Varilla 3</translation>
    </message>
    <message>
        <source>Peg 2</source>
        <translation>Varilla 2</translation>
    </message>
    <message>
        <source>Peg 1</source>
        <translation>Varilla 1</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Start Automatic Play</source>
        <translation>Iniciar juego automático</translation>
    </message>
    <message>
        <source>Plays the game for you!</source>
        <translation>¡Juega la partida por ti!</translation>
    </message>
    <message>
        <source>Stop Automatic Play</source>
        <translation>Detener juego automático</translation>
    </message>
    <message>
        <source>Aborts automatic play</source>
        <translation>Interrumpe el juego automático</translation>
    </message>
    <message>
        <source>Start Manual Play</source>
        <translation>Iniciar juego manual</translation>
    </message>
    <message>
        <source>Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle</source>
        <translation>Pulsa dos de los botones 1 2 3; el 1.º elige el disco de origen, el 2.º lo mueve a su varilla</translation>
    </message>
    <message>
        <source>Stop Manual Play</source>
        <translation>Detener juego manual</translation>
    </message>
    <message>
        <source>Aborts manual play</source>
        <translation>Interrumpe el juego manual</translation>
    </message>
</context>
<context>
    <name>TColorGrid</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>Colour grid</source>
        <translation>Cuadrícula de colores</translation>
    </message>
    <message>
        <source>Current colour: %1.</source>
        <translation>Color actual: %1.</translation>
    </message>
    <message>
        <source>FG</source>
        <extracomment>Marks the picked colour: short for &quot;foreground&quot;.</extracomment>
        <translation>PP</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 elegido.</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, elegido</translation>
    </message>
</context>
<context>
    <name>THelpIntroduction</name>
    <message>
        <source>The first line of &quot;%1&quot; holds a NUL byte, so it names no program; the desktop&apos;s PDF viewer is used instead.</source>
        <translation>La primera línea de «%1» contiene un byte NUL, así que no nombra ningún programa; se usa en su lugar el visor de PDF del escritorio.</translation>
    </message>
    <message>
        <source>I/O error %1 reading &quot;%2&quot;: %3</source>
        <translation>Error de E/S %1 al leer «%2»: %3</translation>
    </message>
    <message>
        <source>Sorry, but you are missing the following help file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Lo siento, pero falta el siguiente archivo de ayuda.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Shell Return = %1<byte value="xd"/>
Adobe Reader = %2</source>
        <translation>Código de retorno = %1<byte value="xd"/>
Adobe Reader = %2</translation>
    </message>
    <message>
        <source>Sorry, but the following help file cannot be read.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Lo siento, pero no se puede leer el siguiente archivo de ayuda.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Towers of Hanoi Program</source>
        <translation>Torres de Hanói</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Varillas</translation>
    </message>
    <message>
        <source>Set the &amp;Starting Peg...</source>
        <translation>Elegir la varilla &amp;inicial...</translation>
    </message>
    <message>
        <source>Set the &amp;Ending Peg...</source>
        <translation>Elegir la varilla &amp;final...</translation>
    </message>
    <message>
        <source>Set the &amp;Number of Disks...</source>
        <translation>Elegir el &amp;número de discos...</translation>
    </message>
    <message>
        <source>&amp;Re-Initialize All The Disks</source>
        <translation>&amp;Reiniciar todos los discos</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Set the &amp;Time Delay...</source>
        <translation>Elegir el &amp;retardo...</translation>
    </message>
    <message>
        <source>Set the &amp;Background Color...</source>
        <translation>Elegir el color del &amp;fondo...</translation>
    </message>
    <message>
        <source>Set the &amp;Disks Color...</source>
        <translation>Elegir el color de los &amp;discos...</translation>
    </message>
    <message>
        <source>Set the S&amp;pindle Color...</source>
        <translation>Elegir el color de las &amp;varillas...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Introduction...</source>
        <translation>&amp;Introducción...</translation>
    </message>
    <message>
        <source>&amp;About the Spindrel program...</source>
        <translation>&amp;Acerca del programa Spindrel...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Manual play stopped.</source>
        <translation>Juego manual detenido.</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>There is no source disk!</source>
        <translation>¡No hay disco de origen!</translation>
    </message>
    <message>
        <source>The source and destination disks are the same!</source>
        <translation>¡Los discos de origen y destino son el mismo!</translation>
    </message>
    <message>
        <source>The source disk is larger than the destination disk!</source>
        <translation>¡El disco de origen es más grande que el de destino!</translation>
    </message>
</context>
<context>
    <name>TSelectAColorForm</name>
    <message>
        <source>Select A Color</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
