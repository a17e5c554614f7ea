// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpintroduction.h"

#include <QFileInfo>
#include <QTimer>

#include "helplauncher.h"
#include "readerpath.h"
#include "window/gamewindow.h"

THelpIntroduction::THelpIntroduction(TGameWindow &window, QObject *owner, const QString &programDirectory)
    : QObject(owner), Window(window), ProgramDirectory(programDirectory)
{
    setObjectName(QStringLiteral("HelpIntroduction"));
    LoadAdobeReaderPath();
}

void THelpIntroduction::LoadAdobeReaderPath()
{
    const QString fileName = ProgramDirectory + QLatin1Char('/') + QStringLiteral("AdobeReader.ini");
    const ReaderPath::TResult result = ReaderPath::Load(fileName.toStdString());
    Reader = QString::fromStdString(result.Path);
    if (!result.Error.empty()) {
        // Reported once the window is up; the game is playable all the same.
        const QString error = QString::fromStdString(result.Error);
        QTimer::singleShot(0, this, [this, error] { Window.ShowError(error); });
    }
}

void THelpIntroduction::Run()
{
    const QString document = ProgramDirectory + QLatin1Char('/') + QStringLiteral("HelpSpindrel.pdf");
    if (!QFileInfo::exists(document)) {
        Window.ShowError(QStringLiteral("Sorry, but you are missing the following help file.\r\n\r\n") + document);
        return;
    }
    auto report = [this](int result) {
        Window.ShowError(QStringLiteral("Shell Return = ") + QString::number(result)
                         + QStringLiteral("\r\nAdobe Reader = ") + Reader);
    };
    const bool readerConfigured = Reader.toUpper() != QLatin1String(ReaderPath::Unknown);
    const int result = readerConfigured ? HelpLauncher::StartReader(Reader, document)
                                        : HelpLauncher::OpenWithDefaultProgram(document, this, report);
    if (result < 32)
        report(result);
}
