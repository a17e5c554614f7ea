// SPDX-License-Identifier: GPL-3.0-or-later
//
// The reader path and the "Introduction..." command of the Help menu.
#include "window/mainform.h"

#include <QFileInfo>
#include <QTimer>

#include "dialogs/programdirectory.h"
#include "helplauncher.h"
#include "readerpath.h"

void TMainForm::LoadAdobeReaderPath()
{
    AdobeReaderPath = QString::fromLatin1(ReaderPath::Unknown);
    const QString fileName = ProgramDirectory + QLatin1Char('/') + QStringLiteral("AdobeReader.ini");
    const ReaderPath::TResult result = ReaderPath::Load(fileName.toStdString());
    AdobeReaderPath = QString::fromStdString(result.Path);
    if (!result.Error.empty()) {
        // Reported once the window is up; the game is playable all the same.
        const QString error = QString::fromStdString(result.Error);
        QTimer::singleShot(0, this, [this, error] { ShowError(error); });
    }
}

void TMainForm::HelpIntroductionMenuItemClick()
{
    const QString document = ProgramDirectory + QLatin1Char('/') + QStringLiteral("HelpSpindrel.pdf");
    if (!QFileInfo::exists(document)) {
        ShowError(QStringLiteral("Sorry, but you are missing the following help file.\r\n\r\n") + document);
        return;
    }
    auto report = [this](int result) {
        ShowError(QStringLiteral("Shell Return = ") + QString::number(result) + QStringLiteral("\r\nAdobe Reader = ")
                  + AdobeReaderPath);
    };
    const bool readerConfigured = AdobeReaderPath.toUpper() != QLatin1String(ReaderPath::Unknown);
    const int result = readerConfigured ? HelpLauncher::StartReader(AdobeReaderPath, document)
                                        : HelpLauncher::OpenWithDefaultProgram(document, this, report);
    if (result < 32)
        report(result);
}
