// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "puzzle/translation.h"

namespace CommandLine {

std::string HelpText()
{
    //: The answer to "spindrel --help" in a terminal. Keep the option names (-h, --help, --version)
    //: and the lines below 80 characters; name the buttons, menus and menu items as the game does.
    return Translation::Translate(
        "CommandLine",
        "Usage: spindrel [--help] [--version]\n"
        "The Tower of Hanoi puzzle: solve it yourself with the peg buttons 1, 2 and 3,\n"
        "or watch the computer solve it. Settings are in the Pegs and Options menus;\n"
        "Help > Introduction... opens the manual.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Other arguments are ignored. Only one copy runs per user: starting another\n"
        "brings the running window to the front.\n");
}

std::string VersionText(const std::string &version, const std::string &years, const std::string &holder)
{
    //: The lines after the version in "spindrel --version", as GNU programs print them in your language.
    //: %1 is the year, %2 the authors ("The Spindrel developers", untranslated). Keep the address and
    //: "GPL-3.0-or-later" as they are.
    return "spindrel " + version + "\n"
           + Translation::Arg(
               Translation::Translate("CommandLine",
                                      "Copyright (C) %1 %2\n"
                                      "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                      "This is free software: you are free to change and redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n"),
               {years, holder});
}

} // namespace CommandLine
