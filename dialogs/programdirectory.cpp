// SPDX-License-Identifier: GPL-3.0-or-later
#include "programdirectory.h"

#include <QCoreApplication>
#include <QFileInfo>

// Cuts a path to its folder by text alone, once FindProgramDirectory has resolved the links; a
// path without "/" gives empty text.
QString ProgramDirectoryOf(const QString &programFilePath)
{
    QString directory = programFilePath.left(programFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (directory.size() > 1 && directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    return directory;
}

QString FindProgramDirectory(const QString &programFilePath)
{
    const QString program = programFilePath.isEmpty() ? QCoreApplication::applicationFilePath() : programFilePath;
    const QString canonical = QFileInfo(program).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; the unresolved path then serves.
    return ProgramDirectoryOf(canonical.isEmpty() ? program : canonical);
}
