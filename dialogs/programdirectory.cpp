// SPDX-License-Identifier: GPL-3.0-or-later
#include "programdirectory.h"

QString ProgramDirectory;

QString ProgramDirectoryOf(const QString &programFilePath)
{
    QString directory = programFilePath.left(programFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (directory.size() > 1 && directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    return directory;
}
