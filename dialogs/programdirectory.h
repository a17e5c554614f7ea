// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the program file, without a trailing "/" except at
// the root. The help document and the reader path file live there.
extern QString ProgramDirectory;

// The folder part of a program file's path, in the same form.
QString ProgramDirectoryOf(const QString &programFilePath);
