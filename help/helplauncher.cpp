#include "helplauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace HelpLauncher {

int StartReader(const QString &readerPath, const QString &document)
{
    QString program = readerPath;
    if (!program.contains(QLatin1Char('/'))) {
        program = QStandardPaths::findExecutable(readerPath);
        if (program.isEmpty())
            return FileNotFound;
    }
    const QFileInfo info(program);
    if (!info.exists())
        return FileNotFound;
    if (!info.isFile() || !info.isExecutable())
        return AccessDenied;

    const QStringList arguments = {QString::fromLatin1(IntroductionOptions),
                                   QString::fromLatin1(IntroductionDestination), document};
    return QProcess::startDetached(program, arguments) ? Launched : AccessDenied;
}

int OpenWithDefaultProgram(const QString &document)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document)) ? Launched : NoAssociation;
}

} // namespace HelpLauncher
