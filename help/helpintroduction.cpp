// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpintroduction.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstring>

#include "helplauncher.h"
#include "readerpath.h"
#include "window/gamewindow.h"

THelpIntroduction::THelpIntroduction(TGameWindow &window, QObject *owner, const QString &programDirectory,
                                     const QString &language)
    : QObject(owner), Window(window), ProgramDirectory(programDirectory), Language(language)
{
    setObjectName(QStringLiteral("HelpIntroduction"));
    LoadAdobeReaderPath();
}

void THelpIntroduction::LoadAdobeReaderPath()
{
    const QString fileName = ProgramDirectory + QLatin1Char('/') + QStringLiteral("AdobeReader.ini");
    const ReaderPath::TResult result = ReaderPath::Load(fileName.toStdString());
    Reader = QString::fromStdString(result.Path);
    if (result.Problem != ReaderPath::TProblem::None) {
        // Reported once the window is up; the game is playable all the same.
        const QString error =
            result.Problem == ReaderPath::TProblem::NulByte
                ? tr("The first line of \"%1\" holds a NUL byte, so it names no program; "
                     "the desktop's PDF viewer is used instead.")
                      .arg(fileName)
                : tr("I/O error %1 reading \"%2\": %3")
                      .arg(QString::number(result.ErrorNumber), fileName,
                           QString::fromLocal8Bit(std::strerror(result.ErrorNumber)));
        QTimer::singleShot(0, this, [this, error] { Window.ShowError(error); });
    }
}

namespace {

bool Readable(const QString &document)
{
    QFile file(document);
    return QFileInfo(document).isFile() && file.open(QIODevice::ReadOnly);
}

// A blank at either end of the path is part of it (the line is taken as it
// stands) but cannot be seen in the box; quotes show where the path ends.
QString ShownReader(const QString &reader)
{
    const bool blankAtAnEnd = !reader.isEmpty() && (reader.front().isSpace() || reader.back().isSpace());
    return blankAtAnEnd ? QLatin1Char('"') + reader + QLatin1Char('"') : reader;
}

} // namespace

void THelpIntroduction::Run()
{
    QString document = ProgramDirectory + QLatin1Char('/') + QStringLiteral("HelpSpindrel.pdf");
    if (!Language.isEmpty()) {
        const QString translated =
            ProgramDirectory + QLatin1Char('/') + QStringLiteral("HelpSpindrel_%1.pdf").arg(Language);
        if (QFileInfo::exists(translated))
            document = translated;
    }
    if (!QFileInfo::exists(document)) {
        Window.ShowError(tr("Sorry, but you are missing the following help file.\r\n\r\n%1").arg(document));
        return;
    }
    // A viewer given a file it cannot read shows an empty window or an error
    // in its own words, or nothing at all.
    if (!Readable(document)) {
        Window.ShowError(tr("Sorry, but the following help file cannot be read.\r\n\r\n%1").arg(document));
        return;
    }
    auto report = [this](int result) {
        //: %1 is the number the reader's start failed with, %2 the reader's path. "Adobe Reader"
        //: names the setting (the file AdobeReader.ini): keep it as it is.
        Window.ShowError(
            tr("Shell Return = %1\r\nAdobe Reader = %2").arg(QString::number(result), ShownReader(Reader)));
    };
    const bool readerConfigured = Reader.toUpper() != QLatin1String(ReaderPath::Unknown);
    const int result = readerConfigured ? HelpLauncher::StartReader(Reader, document)
                                        : HelpLauncher::OpenWithDefaultProgram(document, this, report);
    if (result < 32)
        report(result);
}
