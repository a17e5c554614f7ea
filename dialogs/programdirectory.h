// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder part of a program file's path, without a trailing "/" except
// at the root.
QString ProgramDirectoryOf(const QString &programFilePath);

// The folder that holds the program file (by default the running one), in
// the same form, with links resolved: the help document, the reader path
// file and the program file that carries the version live there.
QString FindProgramDirectory(const QString &programFilePath = QString());
