// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The two options a desktop program answers without starting: --help and
// --version. Every other argument is left to the toolkit or ignored.
namespace CommandLine {

// What to print for --help or --version (the first one given), or nothing
// when the game is to start.
std::optional<std::string> Answer(int argc, char **argv);

// What --help prints, in the language of the installed translation.
std::string HelpText();

// What --version prints: the version, then the copyright and licence lines
// in the language of the installed translation.
std::string VersionText(const std::string &version, const std::string &years, const std::string &holder);

} // namespace CommandLine
