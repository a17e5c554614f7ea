// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfviewers.h"

#include <QFileInfo>

namespace PdfViewers {

namespace {

// Turns a PDF viewer's name into the command-line arguments that open the help at its
// introduction. IntroductionArguments looks the program up in Viewers, and the form in the
// matching row decides how its switch builds the arguments. ProgramOfDesktopEntry gets a program
// from a desktop entry's name through Entries. Each program in Entries also has a row in Viewers,
// so a non-empty result can be passed straight on to IntroductionArguments.
enum class TForm {
    NamedDestOption, // --named-dest=NAME document
    NameFragment,    // document#NAME
    PageOption,      // --page=N document
    PageArgument,    // document N
    PageFragment,    // document#N
};

struct TViewer {
    const char *Program;
    TForm Form;
};

// Each form as the viewer's own --help or manual page on Debian 12 gives it.
constexpr TViewer Viewers[] = {
    {"evince", TForm::NamedDestOption},   {"atril", TForm::NamedDestOption},
    {"xreader", TForm::NamedDestOption},  {"okular", TForm::NameFragment},
    {"zathura", TForm::PageOption},       {"mupdf", TForm::PageArgument},
    {"mupdf-x11", TForm::PageArgument},   {"mupdf-gl", TForm::PageArgument},
    {"qpdfview", TForm::PageFragment},
};

// Desktop entries by a word of their name: "org.gnome.Evince.desktop",
// "okularApplication_pdf.desktop", "org.pwmt.zathura-pdf-poppler.desktop".
constexpr struct {
    const char *Word;
    const char *Program;
} Entries[] = {
    {"evince", "evince"},   {"atril", "atril"},     {"xreader", "xreader"},   {"okular", "okular"},
    {"zathura", "zathura"}, {"mupdf", "mupdf"},     {"qpdfview", "qpdfview"},
};

} // namespace

std::optional<QStringList> IntroductionArguments(const QString &programName, const QString &document)
{
    const QString name = QFileInfo(programName).fileName();
    const QString page = QString::number(IntroductionPage);
    const QString destination = QString::fromLatin1(IntroductionDestination);
    for (const TViewer &viewer : Viewers) {
        // The whole file name must match, case included: "/usr/bin/okular" is reduced to "okular"
        // and matches, while "mupdf-gl" needs a row of its own.
        if (name != QLatin1String(viewer.Program))
            continue;
        switch (viewer.Form) {
        case TForm::NamedDestOption:
            return QStringList{QStringLiteral("--named-dest=") + destination, document};
        case TForm::NameFragment:
            return QStringList{document + QLatin1Char('#') + destination};
        case TForm::PageOption:
            return QStringList{QStringLiteral("--page=") + page, document};
        case TForm::PageArgument:
            return QStringList{document, page};
        case TForm::PageFragment:
            return QStringList{document + QLatin1Char('#') + page};
        }
    }
    return std::nullopt;
}

QString ProgramOfDesktopEntry(const QString &desktopEntry)
{
    // A line end left over from a command's output would defeat the suffix test below, and the
    // words in Entries are all lower case.
    const QString entry = desktopEntry.trimmed().toLower();
    if (!entry.endsWith(QLatin1String(".desktop")))
        return {};
    // The first word found anywhere in the name wins, so a new word must not be part of another
    // viewer's entry name.
    for (const auto &known : Entries)
        if (entry.contains(QLatin1String(known.Word)))
            return QString::fromLatin1(known.Program);
    return {};
}

} // namespace PdfViewers
