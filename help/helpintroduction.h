// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class TGameWindow;

// The "Introduction..." command of the Help menu: the help document beside
// the program, opened at its introduction in the reader that
// "AdobeReader.ini" names, else in the desktop's viewer. The document in
// the player's language, "HelpSpindrel_<code>.pdf", is preferred; the
// English "HelpSpindrel.pdf" serves every other language.
class THelpIntroduction : public QObject {
    Q_OBJECT

public:
    // Reads the reader path from `programDirectory`; a file that cannot be
    // read is reported once the event loop runs, and the desktop's viewer
    // serves instead. `language` is the code of the player's language, ""
    // for English.
    THelpIntroduction(TGameWindow &window, QObject *owner, const QString &programDirectory,
                      const QString &language = QString());

    void Run();

    // "UNKNOWN" when no reader is configured.
    QString AdobeReaderPath() const { return Reader; }

private:
    void LoadAdobeReaderPath();

    TGameWindow &Window;
    QString ProgramDirectory;
    QString Language;
    QString Reader;
};
