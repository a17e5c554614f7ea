// SPDX-License-Identifier: GPL-3.0-or-later
//
// translatedesktop TEMPLATE OUTPUT [spindrel_<code>.qm ...]
//
// Writes the menu entry or the AppStream metainfo TEMPLATE to OUTPUT with
// the translations that the program's compiled translations hold for its
// texts, so that a language needs nothing besides its .ts file:
//   a menu entry    "Key=Text" of Name, GenericName, Comment and Keywords
//                   gains a "Key[code]=..." line for each language;
//   metainfo        a one-line <summary>, <developer_name> or <li> and every
//                   <p> block gain a copy with xml:lang="code" after them, and
//                   <keywords> each language's search words of the menu entry.
// A translatable text missing from the table below stops the build, so the
// two never drift apart.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr char Context[] = "DesktopEntry";

// Every text of the menu entry and the metainfo that a player reads.
const char *const Texts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Spindrel"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Tower of Hanoi"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Carry a tower of disks from one peg to another, or watch the computer do it"),
    //: Search words of the menu entry and the software centre: keep the semicolons, one after
    //: every word. Add the words a player of your language would search for.
    QT_TRANSLATE_NOOP("DesktopEntry", "hanoi;tower;puzzle;disks;pegs;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Carry a tower of disks from one peg to another"),
    //: The authors, as the software centre names them under the game's name.
    QT_TRANSLATE_NOOP("DesktopEntry", "The Spindrel developers"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Spindrel is the Tower of Hanoi puzzle. Three pegs stand on a common base and a tower "
                      "of 3 to 9 disks is stacked on the starting peg, largest at the bottom. Carry the whole "
                      "tower to the ending peg, one disk at a time, never putting a larger disk on a smaller one."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Play with the peg buttons, the keys 1, 2 and 3, the mouse or a finger: tap a peg, or drag its "
                      "top disk onto another"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Stuck? The game marks the next best move, or finishes the game for you from where the disks stand"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The fewest moves the tower needs stand under the counter, and your count is measured against them"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Or watch the computer solve the puzzle with animated moves, and stop it at any time"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A screen reader hears every move, and the whole board at the press of a key"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Choose the pegs, the number of disks, the speed and the colours"),
    //: The languages of the game, each named in your language. A new language is added here in
    //: English and in every translation.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Spindrel speaks English, German, French, Spanish, Italian, Polish, Brazilian Portuguese and "
                      "Russian."),
    //: What is new in this version, for the software centre.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Play on the board with the mouse or a finger, ask for the next best move, let the computer "
                      "finish your game, and see how your count compares with the fewest moves. A screen reader "
                      "hears every move. The game, its help and its manual page speak seven languages besides "
                      "English, now also Brazilian Portuguese and Russian."),
};

struct TLanguage {
    QString Code;
    std::unique_ptr<QTranslator> Translator;
};

[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "translatedesktop: %s\n", qPrintable(message));
    std::exit(1);
}

const char *Known(const QString &text)
{
    for (const char *known : Texts)
        if (text == QLatin1String(known))
            return known;
    Fail(QStringLiteral("no entry in the table of texts for \"%1\"").arg(text));
}

// The translations of `text`, language by language; a text a language
// leaves as it is gets no line of its own.
std::vector<std::pair<QString, QString>> Translations(const std::vector<TLanguage> &languages, const QString &text)
{
    const char *source = Known(text);
    std::vector<std::pair<QString, QString>> result;
    for (const TLanguage &language : languages) {
        const QString translated = language.Translator->translate(Context, source);
        if (!translated.isEmpty() && translated != text)
            result.emplace_back(language.Code, translated);
    }
    return result;
}

QString TranslateMenuEntry(const QStringList &lines, const std::vector<TLanguage> &languages)
{
    static const QRegularExpression translatable(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    QString out;
    for (const QString &line : lines) {
        out += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = translatable.match(line);
        if (match.hasMatch())
            for (const auto &[code, text] : Translations(languages, match.captured(2)))
                out += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), code, text);
    }
    return out;
}

QString TranslateMetainfo(const QStringList &lines, const std::vector<TLanguage> &languages)
{
    static const QRegularExpression oneLine(QStringLiteral("^(\\s*)<(summary|developer_name|li)>(.*)</\\2>$"));
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed() == QLatin1String("</keywords>")) {
            // The menu entry's search words serve the software centre too.
            const QString indent = line.left(line.indexOf(QLatin1Char('<'))) + QStringLiteral("  ");
            for (const auto &[code, words] : Translations(languages, QStringLiteral("hanoi;tower;puzzle;disks;pegs;")))
                for (const QString &word : words.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    out += QStringLiteral("%1<keyword xml:lang=\"%2\">%3</keyword>\n")
                               .arg(indent, code, word.toHtmlEscaped());
        }
        out += line + QLatin1Char('\n');
        if (const QRegularExpressionMatch match = oneLine.match(line); match.hasMatch()) {
            for (const auto &[code, text] : Translations(languages, match.captured(3)))
                out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                           .arg(match.captured(1), match.captured(2), code, text.toHtmlEscaped());
            continue;
        }
        if (line.trimmed() != QLatin1String("<p>"))
            continue;
        const QString indent = line.left(line.indexOf(QLatin1Char('<')));
        QStringList paragraph;
        while (++i < lines.size() && lines[i].trimmed() != QLatin1String("</p>")) {
            out += lines[i] + QLatin1Char('\n');
            paragraph << lines[i].trimmed();
        }
        if (i == lines.size())
            Fail(QStringLiteral("a <p> without its </p>"));
        out += lines[i] + QLatin1Char('\n');
        for (const auto &[code, text] : Translations(languages, paragraph.join(QLatin1Char(' '))))
            out += QStringLiteral("%1<p xml:lang=\"%2\">\n%1  %3\n%1</p>\n").arg(indent, code, text.toHtmlEscaped());
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        Fail(QStringLiteral("usage: translatedesktop TEMPLATE OUTPUT [spindrel_<code>.qm ...]"));

    std::vector<TLanguage> languages;
    for (const QString &file : arguments.mid(3)) {
        TLanguage language{QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1),
                           std::make_unique<QTranslator>()};
        if (!language.Translator->load(file))
            Fail(QStringLiteral("cannot read %1").arg(file));
        languages.push_back(std::move(language));
    }

    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read %1").arg(arguments[1]));
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();

    const bool menuEntry = arguments[1].contains(QLatin1String(".desktop"));
    const QString text = menuEntry ? TranslateMenuEntry(lines, languages) : TranslateMetainfo(lines, languages);
    QFile out(arguments[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 || !out.flush())
        Fail(QStringLiteral("cannot write %1").arg(arguments[2]));
    return 0;
}
