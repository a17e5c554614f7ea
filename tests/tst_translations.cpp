// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game in the player's language: which language is picked, that every
// text of every language is translated and keeps what the program fills in,
// that every text of the program goes through a translation at all, that
// menus keep one access letter per item, that captions fit, and that English
// stays exactly as it was.
#include <QtTest>

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/commandline.h"
#include "app/display.h"
#include "app/game.h"
#include "app/language.h"
#include "dialogs/colorgrid.h"
#include "boarddriver.h"
#include "formparts.h"
#include "modalhelper.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"
#include "puzzle/translation.h"
#include "quietplatform.h"
#include "shownform.h"
#include "window/announcer.h"
#include "window/board.h"
#include "window/boardpresenter.h"
#include "window/focusstyle.h"
#include "window/playcontrols.h"

namespace {

constexpr int Patience = 20000;
const QStringList Languages{"de", "es", "fr", "it", "pl", "pt_BR", "ru"};

QString TsFile(const QString &code)
{
    return QStringLiteral(SPINDREL_SOURCE_DIR "/resources/translations/spindrel_%1.ts").arg(code);
}

// One message of a .ts file.
struct TMessage {
    QString Context;
    QString Source;
    bool Numerus = false;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
    QStringList Translations;
    QString Comment; // for the translator
};

// The text of the element the reader stands on; a CR is written as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader &reader)
{
    QString text;
    const QString element = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
            text += QChar(reader.attributes().value("value").mid(1).toUInt(nullptr, 16));
        else if (reader.isEndElement() && reader.name() == element)
            break;
    }
    return text;
}

QList<TMessage> ReadTs(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMessage> messages;
    QString context;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            messages << TMessage{context, {}, reader.attributes().value("numerus") == QLatin1String("yes"), {}, {}, {}};
        } else if (reader.name() == QLatin1String("source")) {
            messages.last().Source = ReadText(reader);
        } else if (reader.name() == QLatin1String("extracomment")) {
            messages.last().Comment = ReadText(reader);
        } else if (reader.name() == QLatin1String("translation")) {
            messages.last().Type = reader.attributes().value("type").toString();
            if (!messages.last().Numerus)
                messages.last().Translations << ReadText(reader);
        } else if (reader.name() == QLatin1String("numerusform")) {
            messages.last().Translations << ReadText(reader);
        }
    }
    return reader.hasError() ? QList<TMessage>() : messages;
}

// What the program fills in or the layout relies on: %1..%9 and %n, line
// breaks, and the access-letter marker.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found << QString::number(text.count(QLatin1String("\r\n"))) + QStringLiteral(" CR-LF")
          << QString::number(text.count(QLatin1Char('&'))) + QStringLiteral(" &");
    return found;
}

// The access letter of a caption, "" when it has none.
QString AccessLetter(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
}

// Takes out every translator the application has, and the language with them.
void RemoveTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Our own texts are in contexts of our own; the toolkit's begin with a Q.
bool OurContext(const char *context) { return context && *context && *context != 'Q'; }

// Turns each of our texts into "\u27e6text\u27e7", so that a text which never
// passed through a translation shows as one without the brackets.
class TPseudoTranslator : public QTranslator {
public:
    explicit TPseudoTranslator(QObject *parent) : QTranslator(parent) {}
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return OurContext(context) ? QStringLiteral("\u27e6") + QString::fromUtf8(source) + QStringLiteral("\u27e7")
                                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// Asks the language's own translation, and writes down what it lacks.
class TRecordingTranslator : public QTranslator {
public:
    TRecordingTranslator(QObject *parent, const QString &code) : QTranslator(parent)
    {
        Loaded = Own.load(QStringLiteral("spindrel_") + code, QLatin1String(Language::TranslationsFolder));
    }
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        if (!OurContext(context))
            return QString();
        const QString text = Own.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            Missing << QStringLiteral("%1: %2").arg(QLatin1String(context), QString::fromUtf8(source));
        return text;
    }
    bool isEmpty() const override { return false; }

    bool Loaded = false;
    mutable QStringList Missing;

private:
    QTranslator Own;
};

// Everything a widget and its children show or tell a screen reader.
void CollectTexts(QWidget *root, QStringList &texts)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (widget->isWindow())
            texts << widget->windowTitle();
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip()
              << widget->statusTip();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *edit = qobject_cast<QTextEdit *>(widget))
            texts << edit->toPlainText().split(QLatin1Char('\n'));
        if (auto *menu = qobject_cast<QMenu *>(widget))
            texts << menu->title();
        for (QAction *action : widget->actions())
            texts << action->text() << action->iconText();
        if (auto *note = qobject_cast<TAnnouncement *>(widget))
            texts << note->Message();
        if (auto *grid = qobject_cast<TColorGrid *>(widget))
            if (QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid))
                for (int i = 0; i < list->childCount(); ++i)
                    texts << list->child(i)->text(QAccessible::Name);
    }
}

// Disks that need every way of listing them, the one on top of peg 1 picked:
//   peg 1 (start): 9, 8, 7, 5, 3   peg 2: 1   peg 3 (end): 6, 4, 2
TPuzzle Scene()
{
    TPuzzle puzzle;
    // The peg of disk 1, 2, ... 9.
    puzzle.PlacePosition({0, 2, 3, 1, 3, 1, 3, 1, 1, 1});
    puzzle.PickSource(1);
    return puzzle;
}

// Every text of the game: the window, each input box, the colour dialog,
// About, every message box and what a screen reader hears.
QStringList EveryText()
{
    QStringList texts;
    TShownGame shown;
    TModalAnswerer &answerer = shown.Answerer;
    if (!shown.Show(3))
        return {QStringLiteral("the window did not show")};
    TMainForm &form = shown.Form;

    // The menus' dialogs, each looked at and closed.
    auto look = [&texts](QDialog *dialog) {
        CollectTexts(dialog, texts);
        dialog->reject();
    };
    const char *const commands[] = {"SetStartPegMenuItem",        "SetEndPegMenuItem",     "SetNumberOfDisksMenuItem",
                                    "SetTimeDelayMenuItem",       "SetBackgroundColorMenuItem", "HelpAboutMenuItem"};
    for (const char *command : commands) {
        answerer.Then(look);
        MenuItem(form, command)->trigger();
    }

    // Manual play started and stopped; a screen reader hears the stop.
    TBoard &board = BoardOf(form);
    board.ManualPlayButton->click();
    CollectTexts(&form, texts);
    board.StopManualPlayButton->click();
    CollectTexts(&form, texts);

    // What a screen reader hears of the board.
    const TPuzzle scene = Scene();
    texts << QString::fromStdString(DescribeBoardOnRequest(scene)) << QString::fromStdString(DescribeDisk(scene, 1))
          << QString::fromStdString(DescribePick(scene, 2)) << QString::fromStdString(DescribePick(scene, 1))
          << QString::fromStdString(DescribeRestack(scene))
          << QString::fromStdString(DescribeMove(1, 1, 3, Play::MovesCaption(1)))
          << QString::fromStdString(DescribeProgress(1, 1, 3, 5, 7)) << QString::fromStdString(DescribeCount(1))
          << QString::fromStdString(DescribeCount(2));
    TPuzzle fewer;
    fewer.Settings.NumberOfDisks = 3;
    fewer.StackDisks();
    texts << QString::fromStdString(DescribeDisk(fewer, 9));

    // Every message box, as the game shows it.
    // An empty source, the same peg twice, a larger disk onto a smaller.
    const std::tuple<TPuzzle, int, int> refusals[] = {{fewer, 2, 1}, {fewer, 1, 1}, {scene, 1, 2}};
    for (auto [rules, from, to] : refusals) {
        form.Presenter().ShowError(TPuzzle::RefusalMessage(rules.CheckMove(from, to)));
    }
    form.Presenter().ShowInformation(Play::CongratulationText(7, 3));
    form.Presenter().ShowInformation(Play::ComputerFinishedText(7, 3));
    form.Presenter().ShowInformation(Play::ComputerStoppedText(1));

    // The help's boxes: no document; no reader; a reader path file with a
    // NUL, and one that cannot be read.
    QTemporaryDir folder;
    {
        TGame game(folder.path());
        game.Help.Run();
    }
    QFile ini(folder.filePath("AdobeReader.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("/nonexistent/reader\n");
    ini.close();
    QFile document(folder.filePath("HelpSpindrel.pdf"));
    if (document.open(QIODevice::WriteOnly))
        document.write("%PDF-1.5\n");
    document.close();
    {
        TGame game(folder.path());
        game.Help.Run();
    }
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QByteArray("/usr/bin/true\0/x\n", 17));
    ini.close();
    {
        TGame game(folder.path());
        if (!QTest::qWaitFor([&answerer] { return answerer.Boxes.size() == 9; }, Patience))
            texts << QStringLiteral("no box about the reader path file");
    }
    ini.remove();
    QDir(folder.path()).mkdir("AdobeReader.ini");
    {
        TGame game(folder.path());
        if (!QTest::qWaitFor([&answerer] { return answerer.Boxes.size() == 10; }, Patience))
            texts << QStringLiteral("no box about the reader path file");
    }
    for (const TModalAnswerer::TBox &box : answerer.Boxes)
        texts << box.Title << box.Text;
    if (answerer.Boxes.size() != 10 || answerer.UnexpectedDialogs != 0)
        texts << QStringLiteral("expected 10 message boxes and no other dialog");
    texts.removeAll(QString());
    return texts;
}

// The texts with a letter in them; digits and signs need no translation.
QStringList Words(const QStringList &texts)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList words;
    for (const QString &text : texts)
        if (text.contains(letter))
            words << text;
    words.removeDuplicates();
    return words;
}

// `text` without its bracketed parts, innermost to outermost.
QString OutsideBrackets(QString text)
{
    static const QRegularExpression bracketed(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(bracketed);
    }
    return text;
}

// What is amiss with the shown controls of `area`: one that reaches out of
// it, a button too small for its caption's line and the focus ring around
// it, a label smaller than its text, two that meet.
QStringList Misfits(const QWidget *area)
{
    constexpr int Ring = 2 * (TFocusStyle::RingInset + TFocusStyle::RingWidth + 1);
    QList<QWidget *> controls;
    for (QWidget *child : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow() && !child->size().isEmpty())
            controls << child;
    QStringList wrong;
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        if (!area->rect().contains(control->geometry()))
            wrong << name + " out of its window";
        QSize needed;
        if (auto *button = qobject_cast<QPushButton *>(control))
            needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(Ring, Ring);
        else if (auto *label = qobject_cast<QLabel *>(control))
            needed = label->sizeHint();
        if (needed.isValid() && control->size().expandedTo(needed) != control->size())
            wrong << QStringLiteral("%1 %2x%3, needs %4x%5")
                         .arg(name)
                         .arg(control->width())
                         .arg(control->height())
                         .arg(needed.width())
                         .arg(needed.height());
        for (QWidget *other : controls)
            if (other != control && control->geometry().intersects(other->geometry()))
                wrong << name + " meets " + other->objectName();
    }
    return wrong;
}

// A row for each language, English ("C") first when `english`.
void LanguageRows(bool english)
{
    QTest::addColumn<QString>("code");
    if (english)
        QTest::newRow("en") << "C";
    for (const QString &code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}


// What the program prints for `arguments` with the environment `environment`
// added: its output and its error output.
std::pair<QString, QString> RunProgram(const QStringList &arguments, const QStringList &environment)
{
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        variables.remove(QLatin1String(name));
    for (const QString &setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // A runtime folder of its own, so that no other copy, of this test or
    // another, is found by its single-copy guard.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(SPINDREL_PROGRAM_FILE), arguments);
    if (!program.waitForFinished(Patience))
        return {QStringLiteral("the program did not end"), {}};
    return {QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// Sets environment variables for the life of the object, and takes back
// what it changed.
class TEnvironment {
public:
    explicit TEnvironment(const std::vector<std::pair<const char *, const char *>> &settings)
    {
        for (const auto &[name, value] : settings) {
            Saved.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ~TEnvironment()
    {
        for (const auto &[name, wasSet, value] : Saved)
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
    }

private:
    std::vector<std::tuple<const char *, bool, QByteArray>> Saved;
};

// The locale a Debian system names a language by, for the manual pager.
QString LocaleOf(const QString &code)
{
    static const QMap<QString, QString> locales{{"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"it", "it_IT"},
                                                {"pl", "pl_PL"}, {"pt_BR", "pt_BR"}, {"ru", "ru_RU"}};
    return locales.value(code, code) + QStringLiteral(".UTF-8");
}

// What a letter key types in the keyboard layout a language is usually
// typed with, where that is not a Latin one: the key H types "р" in Russian.
QString LayoutLetter(const QString &code, const QString &letter)
{
    static const QString latin = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
    static const QMap<QString, QString> layouts{{"ru", QStringLiteral("йцукенгшщзфывапролдячсмить")}};
    const qsizetype at = latin.indexOf(letter);
    return layouts.contains(code) && at >= 0 ? layouts[code].mid(at, 1) : letter;
}

// The entries of a PO file: msgid to msgstr, as the gettext tools read them
// (one line each with --no-wrap).
QMap<QString, QString> ReadPo(const QString &fileName)
{
    QProcess msgcat;
    msgcat.start(QStringLiteral("msgcat"), {QStringLiteral("--no-wrap"), fileName});
    QMap<QString, QString> entries;
    if (!msgcat.waitForFinished(Patience) || msgcat.exitCode() != 0)
        return entries;
    static const QRegularExpression entry(QStringLiteral("^msgid \"(.*)\"\nmsgstr \"(.*)\"$"),
                                          QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(msgcat.readAllStandardOutput());
    for (const QRegularExpressionMatch &match : entry.globalMatch(text))
        if (!match.captured(1).isEmpty())
            entries.insert(match.captured(1), match.captured(2));
    return entries;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void cleanup()
    {
        RemoveTranslators();
        Language::ConnectPuzzleTexts();
    }

    void pickLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("from LANG") << QStringList{"fr_FR.UTF-8"} << "fr";
        QTest::newRow("Canadian French, then German") << QStringList{"fr-CA", "de"} << "fr";
        QTest::newRow("Japanese, then Spanish") << QStringList{"ja-JP", "ja", "es"} << "es";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("European Portuguese, then Spanish") << QStringList{"pt_PT.UTF-8", "es"} << "pt_BR";
        QTest::newRow("Brazilian Portuguese, lower case") << QStringList{"pt_br.UTF-8"} << "pt_BR";
        QTest::newRow("Russian") << QStringList{"ru_RU.UTF-8"} << "ru";
        QTest::newRow("Polish") << QStringList{"pl_PL.UTF-8"} << "pl";
        QTest::newRow("Italian") << QStringList{"it-CH"} << "it";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("no translation") << QStringList{"ja-JP", "ja"} << "";
        QTest::newRow("nothing set") << QStringList{} << "";
        QTest::newRow("upper case") << QStringList{"ES-es"} << "es";
    }
    void pickLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QTEST(Language::Pick(uiLanguages, Languages), "picked");
    }

    // The program carries every language, and a locale picks it.
    void installLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("title");
        QTest::newRow("C") << "C" << "" << "Towers of Hanoi Program";
        QTest::newRow("en_US") << "en_US" << "" << "Towers of Hanoi Program";
        QTest::newRow("de_DE") << "de_DE" << "de" << "Türme von Hanoi";
        QTest::newRow("fr_BE") << "fr_BE" << "fr" << "Tours de Hanoï";
        QTest::newRow("es_MX") << "es_MX" << "es" << "Torres de Hanói";
        QTest::newRow("pl_PL") << "pl_PL" << "pl" << "Wieże Hanoi";
        QTest::newRow("it_IT") << "it_IT" << "it" << "Torre di Hanoi";
        QTest::newRow("pt_BR") << "pt_BR" << "pt_BR" << "Torre de Hanói";
        QTest::newRow("pt_PT") << "pt_PT" << "pt_BR" << "Torre de Hanói";
        QTest::newRow("ru_RU") << "ru_RU" << "ru" << "Ханойская башня";
    }
    void installLanguage()
    {
        QFETCH(QString, locale);
        QCOMPARE(Language::Available(), Languages);
        QTEST(Language::Install(*qApp, QLocale(locale)), "picked");
        TMainForm form;
        QTEST(form.windowTitle(), "title");
    }

    // The texts of the game with no translation are its English ones,
    // exactly: captions, double blanks and line breaks.
    void englishUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        const char *const english[] = {
            "Towers of Hanoi Program", "&Pegs", "Set the &Starting Peg...", "Set the &Ending Peg...",
            "Set the &Number of Disks...", "&Re-Initialize All The Disks", "&Options", "Set the &Time Delay...",
            "Set the &Background Color...", "Set the &Disks Color...", "Set the S&pindle Color...", "&Help",
            "&Introduction...", "&About the Spindrel program...", "Start Automatic Play", "Stop Automatic Play",
            "Start Manual Play", "Stop Manual Play", "Plays the game for you!", "Aborts automatic play",
            "Aborts manual play",
            "Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle",
            "Either selects source disk spindle or moves selected disk to this spindle", "START", "END",
            "Enter New Starting Peg Number", "Starting Peg Number (1-3", "Enter New Ending Peg Number",
            "Ending Peg Number (1-3)", "Enter The Number Of Disks", "Number of Disks (3-9)", "Enter Time Delay",
            "Number of milliseconds (0-100)", "Select A Color", "Ok", "About the Spindrel Program",
            "Spindrel Program", "Towers of Hanoi Game", "The SPINDREL program was written by:", "Information", "Error",
            "There is no source disk!", "The source and destination disks are the same!",
            "The source disk is larger than the destination disk!", "# moves = 0",
            "Congradulations!  You took 7 moves\r\nto complete the game for 3 disks.",
            "The computer used 7 moves\r\nto complete the game with 3 disks!",
            "The computer completed 1 moves\r\nbefore it was manually stopped!",
            "Peg 1, start: disks 9 to 7, 5 and 3. Peg 2: disk 1. Peg 3, end: disks 6, 4 and 2. "
            "Disk 3 on peg 1 is picked.",
            "Peg 2: disk 1 picked.", "Disk 1 from peg 1 to peg 3. # moves = 1.", "out of play", "peg 2, level 1",
            "Manual play stopped.", "Sorry, but you are missing the following help file.\r\n\r\n",
            "yellow, selected", "maroon", "About the Spindrel program", "Picture: the towers of Hanoi",
        };
        for (const char *text : english)
            QTest::newRow(QByteArray(text).left(48).replace("\r\n", " ").constData()) << QString::fromUtf8(text);
    }
    void englishUnchanged()
    {
        QFETCH(QString, text);
        static QStringList texts;
        if (texts.isEmpty()) {
            QCOMPARE(Language::Install(*qApp, QLocale::c()), QString());
            texts = EveryText();
        }
        // Messages go on with a path or a version.
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&text](const QString &shown) { return shown.startsWith(text); }),
                 qPrintable(text));
    }

    // Every text of every language is translated and keeps the placeholders,
    // line breaks and access letter of its source; no text of the program is
    // missing from the translations, and none that is gone is kept.
    void translationsComplete_data() { LanguageRows(false); }
    void translationsComplete()
    {
        QFETCH(QString, code);
        const QList<TMessage> messages = ReadTs(TsFile(code));
        QVERIFY2(!messages.isEmpty(), qPrintable(TsFile(code)));
        for (const TMessage &message : messages) {
            const QString where = message.Context + QStringLiteral(": ") + message.Source;
            QVERIFY2(message.Type.isEmpty(), qPrintable(message.Type + QStringLiteral(" ") + where));
            QVERIFY2(!message.Translations.isEmpty(), qPrintable(where));
            for (const QString &translation : message.Translations) {
                QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(QStringLiteral("untranslated ") + where));
                QCOMPARE(Placeholders(translation), Placeholders(message.Source));
                if (message.Source.endsWith(QLatin1Char(';')))
                    QVERIFY2(translation.endsWith(QLatin1Char(';')) && !translation.contains(QLatin1Char('=')),
                             qPrintable(translation));
            }
        }

        // The same texts as the sources have, as the translation tools read them.
        static QSet<QString> current;
        if (current.isEmpty()) {
            QTemporaryDir dir;
            const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
            QProcess lupdate;
            lupdate.start(QStringLiteral(SPINDREL_LUPDATE),
                          QStringList{"-tr-function-alias", "translate+=Translate", "-locations", "none", "-silent"}
                              + QStringLiteral(SPINDREL_TRANSLATED_SOURCES).split(QLatin1Char('|'))
                              + QStringList{"-ts", fresh});
            QVERIFY(lupdate.waitForFinished(Patience));
            QCOMPARE(lupdate.exitCode(), 0);
            for (const TMessage &message : ReadTs(fresh))
                current << message.Context + QLatin1Char('|') + message.Source;
            QVERIFY(!current.isEmpty());
        }
        QSet<QString> translated;
        for (const TMessage &message : messages)
            translated << message.Context + QLatin1Char('|') + message.Source;
        QVERIFY2(current - translated == QSet<QString>(),
                 qPrintable(QStringLiteral("not translated: ") + QStringList((current - translated).values()).join(", ")));
        QVERIFY2(translated - current == QSet<QString>(),
                 qPrintable(QStringLiteral("no longer used: ") + QStringList((translated - current).values()).join(", ")));
    }

    // No text reaches the player without passing through a translation.
    void everyTextIsTranslatable()
    {
        Language::ConnectPuzzleTexts();
        QCoreApplication::installTranslator(new TPseudoTranslator(qApp));
        for (const QString &text : Words(EveryText()))
            QVERIFY2(!OutsideBrackets(text).contains(QRegularExpression(QStringLiteral("\\p{L}"))),
                     qPrintable(QStringLiteral("not translatable: ") + text));
    }

    // In each language, every text the game shows has its translation, and
    // the toolkit's own buttons speak the language too.
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ok");
        QTest::newRow("de") << "de" << "OK";
        QTest::newRow("es") << "es" << "Aceptar";
        QTest::newRow("fr") << "fr" << "OK";
        QTest::newRow("it") << "it" << "OK";
        QTest::newRow("pl") << "pl" << "OK";
        QTest::newRow("pt_BR") << "pt_BR" << "OK";
        QTest::newRow("ru") << "ru" << "OK";
    }
    void everyTextTranslated()
    {
        QFETCH(QString, code);
        QFETCH(QString, ok);
        QCOMPARE(Language::Install(*qApp, QLocale(code)), code);
        auto *recorder = new TRecordingTranslator(qApp, code);
        QVERIFY(recorder->Loaded);
        QCoreApplication::installTranslator(recorder);

        TShownGame shown;
        QVERIFY(shown.Show(3));
        shown.Form.Presenter().ShowError(std::string("x"));
        QCOMPARE(shown.Answerer.Boxes.size(), 1);
        QCOMPARE(shown.Answerer.Boxes[0].ButtonTexts, QStringList{ok});

        const QStringList words = Words(EveryText());
        QVERIFY(words.size() > 100);
        QVERIFY2(recorder->Missing.isEmpty(), qPrintable(recorder->Missing.join(QLatin1Char('\n'))));
    }

    // Every count takes the plural form its language gives it, also where
    // one, few and many differ (Polish), on the counter, in the reports and
    // on the spoken board.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("disks");
        const struct {
            const char *Code;
            int Count;
            const char *Stopped, *Counter, *Disks;
        } rows[] = {
            {"C", 1, "completed 1 moves\r\n", "# moves = 1", "Peg 2: disk 1."},
            {"C", 2, "completed 2 moves\r\n", "# moves = 2", "Peg 2: disks 2 and 1."},
            {"C", 5, "completed 5 moves\r\n", "# moves = 5", "Peg 2: disks 5 to 1."},
            {"C", 12, "completed 12 moves\r\n", "# moves = 12", nullptr},
            {"C", 22, "completed 22 moves\r\n", "# moves = 22", nullptr},
            {"C", 25, "completed 25 moves\r\n", "# moves = 25", nullptr},
            {"de", 1, "1 Zug ausgeführt", "Züge: 1", "Stab 2: Scheibe 1."},
            {"de", 2, "2 Züge ausgeführt", "Züge: 2", "Stab 2: Scheiben 2 und 1."},
            {"de", 5, "5 Züge ausgeführt", "Züge: 5", "Stab 2: Scheiben 5 bis 1."},
            {"de", 12, "12 Züge ausgeführt", "Züge: 12", nullptr},
            {"de", 22, "22 Züge ausgeführt", "Züge: 22", nullptr},
            {"de", 25, "25 Züge ausgeführt", "Züge: 25", nullptr},
            {"es", 1, "1 movimiento\r\n", "Movimientos: 1", "Varilla 2: disco 1."},
            {"es", 2, "2 movimientos\r\n", "Movimientos: 2", "Varilla 2: discos 2 y 1."},
            {"es", 5, "5 movimientos\r\n", "Movimientos: 5", "Varilla 2: discos 5 a 1."},
            {"es", 12, "12 movimientos\r\n", "Movimientos: 12", nullptr},
            {"es", 22, "22 movimientos\r\n", "Movimientos: 22", nullptr},
            {"es", 25, "25 movimientos\r\n", "Movimientos: 25", nullptr},
            {"fr", 1, "1 coup\r\n", "Coups\u202f: 1", "Tige 2\u202f: disque 1."},
            {"fr", 2, "2 coups\r\n", "Coups\u202f: 2", "Tige 2\u202f: disques 2 et 1."},
            {"fr", 5, "5 coups\r\n", "Coups\u202f: 5", "Tige 2\u202f: disques 5 à 1."},
            {"fr", 12, "12 coups\r\n", "Coups\u202f: 12", nullptr},
            {"fr", 22, "22 coups\r\n", "Coups\u202f: 22", nullptr},
            {"fr", 25, "25 coups\r\n", "Coups\u202f: 25", nullptr},
            {"it", 1, "1 mossa\r\n", "Mosse: 1", "Piolo 2: disco 1."},
            {"it", 2, "2 mosse\r\n", "Mosse: 2", "Piolo 2: dischi 2 e 1."},
            {"it", 5, "5 mosse\r\n", "Mosse: 5", "Piolo 2: dischi da 5 a 1."},
            {"it", 12, "12 mosse\r\n", "Mosse: 12", nullptr},
            {"it", 22, "22 mosse\r\n", "Mosse: 22", nullptr},
            {"it", 25, "25 mosse\r\n", "Mosse: 25", nullptr},
            {"pl", 1, "1 ruch,", "Ruchy: 1", "Słupek 2: krążek 1."},
            {"pl", 2, "2 ruchy,", "Ruchy: 2", "Słupek 2: krążki 2 i 1."},
            {"pl", 5, "5 ruchów,", "Ruchy: 5", "Słupek 2: krążki od 5 do 1."},
            {"pl", 12, "12 ruchów,", "Ruchy: 12", nullptr},
            {"pl", 22, "22 ruchy,", "Ruchy: 22", nullptr},
            {"pl", 25, "25 ruchów,", "Ruchy: 25", nullptr},
            {"pt_BR", 1, "1 movimento\r\n", "Movimentos: 1", "Pino 2: disco 1."},
            {"pt_BR", 2, "2 movimentos\r\n", "Movimentos: 2", "Pino 2: discos 2 e 1."},
            {"pt_BR", 5, "5 movimentos\r\n", "Movimentos: 5", "Pino 2: discos 5 a 1."},
            {"pt_BR", 12, "12 movimentos\r\n", "Movimentos: 12", nullptr},
            {"pt_BR", 22, "22 movimentos\r\n", "Movimentos: 22", nullptr},
            {"pt_BR", 25, "25 movimentos\r\n", "Movimentos: 25", nullptr},
            {"ru", 1, "1 ход,", "Ходов: 1", "Стержень 2: диск 1."},
            {"ru", 2, "2 хода,", "Ходов: 2", "Стержень 2: диски 2 и 1."},
            {"ru", 5, "5 ходов,", "Ходов: 5", "Стержень 2: диски с 5 по 1."},
            {"ru", 12, "12 ходов,", "Ходов: 12", nullptr},
            {"ru", 22, "22 хода,", "Ходов: 22", nullptr},
            {"ru", 25, "25 ходов,", "Ходов: 25", nullptr},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %d", row.Code, row.Count)
                << row.Code << row.Count << QString::fromUtf8(row.Stopped) << QString::fromUtf8(row.Counter)
                << QString::fromUtf8(row.Disks);
    }
    void pluralForms()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(QString, stopped);
        QFETCH(QString, disks);
        Language::Install(*qApp, QLocale(code));
        QVERIFY2(QString::fromStdString(Play::ComputerStoppedText(count)).contains(stopped),
                 qPrintable(QString::fromStdString(Play::ComputerStoppedText(count))));
        QTEST(QString::fromStdString(Play::MovesCaption(count)), "counter");
        if (disks.isEmpty())
            return;
        // The top `count` disks of nine on peg 2, the rest on peg 1.
        TPuzzle puzzle;
        std::array<int, MaxNumberOfDisks + 1> pegs{};
        for (int size = 1; size <= MaxNumberOfDisks; ++size)
            pegs[std::size_t(size)] = size <= count ? 2 : 1;
        puzzle.PlacePosition(pegs);
        QVERIFY2(QString::fromStdString(DescribeBoard(puzzle)).contains(disks),
                 qPrintable(QString::fromStdString(DescribeBoard(puzzle))));
    }

    // A text that counts moves or disks is a plural message, so that every
    // language can give it its forms.
    void countsArePlural_data() { LanguageRows(false); }
    void countsArePlural()
    {
        QFETCH(QString, code);
        static const QRegularExpression count(QStringLiteral("%\\w\\s*(moves|disks)\\b|\\b(moves|disks)\\s*=?\\s*%\\w"));
        int counted = 0;
        for (const TMessage &message : ReadTs(TsFile(code))) {
            if (!message.Source.contains(count))
                continue;
            ++counted;
            QVERIFY2(message.Numerus, qPrintable(message.Source));
        }
        QVERIFY(counted >= 5);
    }

    // The texts whose meaning, length or context their words do not show
    // carry a comment for the translator.
    void commentsForTranslators_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const char *const commented[][2] = {
            {"TBoard", "START"},
            {"TBoard", "END"},
            {"TBoard", "Base"},
            {"TBoard", "Board"},
            {"BoardDescription", "%1 to %2"},
            {"BoardDescription", "%1 and %2"},
            {"BoardDescription", "%1, %2"},
            {"BoardDescription", "out of play"},
            {"BoardDescription", "peg %1, level %2"},
            {"BoardDescription", "%1: disks %2."},
            {"Play", "# moves = %n"},
            {"Play", "Congradulations!  You took %n moves\r\nto complete the game for %1 disks."},
            {"THelpIntroduction", "Shell Return = %1\r\nAdobe Reader = %2"},
            {"TColorGrid", "FG"},
            {"TColorGrid", "teal"},
            {"CommandLine", "Usage: spindrel"},
        };
        for (const auto &[context, source] : commented)
            QTest::addRow("%s: %s", context, QByteArray(source).left(32).replace("\r\n", " ").constData())
                << context << source;
    }
    void commentsForTranslators()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        for (const QString &code : Languages) {
            bool found = false;
            for (const TMessage &message : ReadTs(TsFile(code))) {
                if (message.Context != context || !message.Source.startsWith(source))
                    continue;
                found = true;
                QVERIFY2(!message.Comment.isEmpty(), qPrintable(code));
            }
            QVERIFY2(found, qPrintable(code));
        }
    }

    // Each menu's items, and the menus themselves, have one access letter
    // each, and no two the same.
    void accessLetters_data() { LanguageRows(true); }
    void accessLetters()
    {
        QFETCH(QString, code);
        Language::Install(*qApp, QLocale(code));
        TMainForm form;
        QList<QList<QAction *>> groups{form.menuBar()->actions()};
        for (QAction *menu : form.menuBar()->actions())
            groups << menu->menu()->actions();
        for (const QList<QAction *> &group : groups) {
            QStringList letters;
            for (QAction *action : group) {
                if (action->isSeparator())
                    continue;
                QCOMPARE(action->text().count(QLatin1Char('&')), 1);
                const QString letter = AccessLetter(action->text());
                QVERIFY2(!letters.contains(letter), qPrintable(QStringLiteral("%1 twice, in %2").arg(letter, action->text())));
                letters << letter;
            }
        }
    }

    // An open menu takes a plain letter for the item with that access letter,
    // before any shortcut: the key printed beside one item must not be
    // another item's access letter, neither as the letter itself nor as what
    // the same key types in the language's usual keyboard layout.
    void accessLettersLeaveKeys_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("menu");
        for (const QString &code : QStringList{"C"} + Languages)
            for (const char *menu : {"PegsMenuItem", "OptionsMenuItem", "HelpMenuItem"})
                QTest::addRow("%s: %s", qPrintable(code), menu) << code << menu;
    }
    void accessLettersLeaveKeys()
    {
        QFETCH(QString, code);
        QFETCH(QString, menu);
        Language::Install(*qApp, QLocale(code));
        TMainForm form;
        const auto *items = form.menuBar()->findChild<QMenu *>(menu);
        QVERIFY(items);
        // The menu's plain keys, each with what it types and the item it runs.
        QList<std::tuple<QString, QString, const QAction *>> keys;
        for (const QAction *action : items->actions())
            for (const QKeySequence &shortcut : action->shortcuts()) {
                const QString key = QKeySequence(shortcut[0].key()).toString();
                if (shortcut.count() == 1 && shortcut[0].keyboardModifiers() == Qt::NoModifier && key.size() == 1)
                    for (const QString &typed : QSet<QString>{key.toLower(), LayoutLetter(code, key.toLower())})
                        keys << std::tuple(typed, key, action);
            }
        // H, F and U in the Pegs menu.
        QVERIFY(menu != QLatin1String("PegsMenuItem") || keys.size() >= 3);
        QStringList clashes;
        for (const QAction *action : items->actions()) {
            const QString letter = AccessLetter(action->text());
            for (const auto &[typed, key, owner] : keys)
                if (owner != action && letter == typed)
                    clashes << QStringLiteral("the access letter %1 of \"%2\" is typed by the key %3 of \"%4\"")
                                   .arg(letter, action->text(), key, owner->text());
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // Longer captions fit the designed window, and nothing meets.
    // Captions and labels fit in every language, with the designed font
    // and with fonts enlarged without scaling: CTest runs this also at 96,
    // 144 and 192 dots per inch of font (QT_FONT_DPI). Every control lies
    // inside its window, shows its text whole with room for the focus ring,
    // and meets no other, in every play state and with START and END under
    // each peg; the windows keep their designed sizes.
    void captionsFit_data() { LanguageRows(true); }
    void captionsFit()
    {
        QFETCH(QString, code);
        if (const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI"))
            QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), dpi);
        qInfo("font resolution %g dpi", QGuiApplication::primaryScreen()->logicalDotsPerInch());
        Language::Install(*qApp, QLocale(code));
        TShownGame shown;
        QVERIFY(shown.Show(9));
        TMainForm &form = shown.Form;
        const QSize designed = form.size();
        TBoard &board = BoardOf(form);
        const std::pair<int, int> pegs[] = {{1, 3}, {2, 1}, {3, 2}};
        for (const auto &[start, end] : pegs) {
            form.Game().Settings.StartPeg = start;
            form.Game().Settings.EndPeg = end;
            form.SettingsChanged();
            const QString where = QStringLiteral("START %1, END %2, ").arg(start).arg(end);
            QVERIFY2(Misfits(&board).isEmpty(), qPrintable(where + "idle: " + Misfits(&board).join(", ")));
            board.ManualPlayButton->click();
            board.MovesDisplayLabel->setText(QString::fromStdString(Play::MovesCaption(9999)));
            board.MovesDisplayLabel->adjustSize();
            QVERIFY2(Misfits(&board).isEmpty(), qPrintable(where + "manual: " + Misfits(&board).join(", ")));
            board.ShowControls(TPlayControls::For(TPlayState::AutomaticPlay));
            board.MovesDisplayLabel->setText(QString::fromStdString(Play::MovesCaption(511)));
            board.MovesDisplayLabel->adjustSize();
            QVERIFY2(Misfits(&board).isEmpty(), qPrintable(where + "automatic: " + Misfits(&board).join(", ")));
        }
        QCOMPARE(form.size(), designed);

        for (QDialog *dialog : std::initializer_list<QDialog *>{&shown.Game.ColorForm, &shown.Game.AboutForm}) {
            dialog->show();
            QVERIFY2(Misfits(dialog).isEmpty(), qPrintable(dialog->objectName() + ": " + Misfits(dialog).join(", ")));
            dialog->hide();
        }
    }

    // What the program prints to the terminal speaks the player's language:
    // --help, --version with its licence lines, and why it cannot start.
    void terminalMessages_data() { LanguageRows(true); }
    void terminalMessages()
    {
        QFETCH(QString, code);
        const QStringList language{QStringLiteral("LANGUAGE=") + code, QStringLiteral("LANG=C.UTF-8")};
        const QString help = RunProgram({"--help"}, language).first;
        const QString version = RunProgram({"--version"}, language).first;
        const auto [out, noDisplay] = RunProgram({}, language);
        QVERIFY2(out.isEmpty(), qPrintable(out));

        // The same texts as the game gives in-process, before its toolkit starts.
        QCOMPARE(Language::InstallForTerminal(QLocale(code)), code == QLatin1String("C") ? QString() : code);
        QCOMPARE(help, QString::fromStdString(CommandLine::HelpText()));
        QVERIFY(version.startsWith(QStringLiteral("spindrel ")));
        QVERIFY2(version.contains(QLatin1String("<https://gnu.org/licenses/gpl.html>.")), qPrintable(version));
        {
            TEnvironment none({{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}});
            QCOMPARE(noDisplay, QStringLiteral("spindrel: ") + QString::fromStdString(*DisplayCheck::Missing()) + "\n");
        }
        if (code == QLatin1String("C")) {
            QVERIFY(version.contains(QLatin1String("There is NO WARRANTY")));
            return;
        }
        // Nothing of the English is left but names and addresses.
        for (const char *english : {"Usage", "show this", "NO WARRANTY", "free software", "no display", "neither"})
            QVERIFY2(!(help + version + noDisplay).contains(QLatin1String(english), Qt::CaseInsensitive),
                     qPrintable(english + QStringLiteral(" in ") + help + version + noDisplay));
    }

    // Every reason not to open the window, and every report of the
    // single-copy guard, reaches the terminal translated.
    void terminalReasons_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        for (const QString &code : Languages) {
            const QByteArray name = code.toLatin1();
            QTest::newRow(name + ": nothing set") << code << "" << "" << "";
            QTest::newRow(name + ": X alone, unset") << code << "xcb" << "" << "";
            QTest::newRow(name + ": Wayland alone, unset") << code << "wayland" << "" << "";
            QTest::newRow(name + ": no X server") << code << "xcb" << ":9099" << "";
            QTest::newRow(name + ": neither answers") << code << "" << ":9099" << "spindrel-test-nobody";
        }
    }
    void terminalReasons()
    {
        QFETCH(QString, code);
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        const QByteArray platformValue = platform.toLatin1(), x11Value = x11.toLatin1(), waylandValue = wayland.toLatin1();
        auto missing = [&](const QString &language) {
            Language::InstallForTerminal(QLocale(language));
            TEnvironment settings({{"QT_QPA_PLATFORM", platform.isEmpty() ? nullptr : platformValue.constData()},
                                   {"DISPLAY", x11.isEmpty() ? nullptr : x11Value.constData()},
                                   {"WAYLAND_DISPLAY", wayland.isEmpty() ? nullptr : waylandValue.constData()}});
            const auto reason = DisplayCheck::Missing();
            return reason ? QString::fromStdString(*reason) : QString();
        };
        const QString english = missing(QStringLiteral("C"));
        const QString translated = missing(code);
        QVERIFY(!english.isEmpty());
        QVERIFY2(translated != english, qPrintable(translated));
        for (const char *word : {"display to open", "answers", "is not set", "neither", ", and "})
            QVERIFY2(!translated.contains(QLatin1String(word)), qPrintable(translated));
        // The names the player sets stay as they are.
        if (!x11.isEmpty())
            QVERIFY(translated.contains(QStringLiteral("DISPLAY=") + x11));

        // The guard's reports have no way in here but their translations.
        Language::InstallForTerminal(QLocale(code));
        int reports = 0;
        for (const TMessage &message : ReadTs(TsFile(code))) {
            if (message.Context != QLatin1String("TInstanceGuard"))
                continue;
            ++reports;
            const QByteArray source = message.Source.toUtf8();
            QCOMPARE(QString::fromStdString(Translation::Translate("TInstanceGuard", source.constData())),
                     message.Translations.value(0));
            QVERIFY(message.Translations.value(0) != message.Source);
        }
        QVERIFY(reports >= 5);
    }

    // The manual page in every language: made from the English one with
    // every paragraph translated, and found by the manual pager in the
    // player's locale. The pager is told the locale rather than given it to
    // run in, so that the page is found on a machine that has only its own
    // locale installed (man-db falls back to English for one it cannot set);
    // it runs in C.UTF-8, which every Debian system has, to write the page
    // out in UTF-8.
    void manualPage_data() { LanguageRows(false); }
    void manualPage()
    {
        QFETCH(QString, code);
        const QString po = QStringLiteral(SPINDREL_SOURCE_DIR "/resources/translations/man_%1.po").arg(code);
        const QMap<QString, QString> entries = ReadPo(po);
        QVERIFY2(entries.size() > 40, qPrintable(po));
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            QVERIFY2(!entry.value().isEmpty(), qPrintable(code + ": untranslated: " + entry.key()));
        const QString name = entries.value(QStringLiteral("spindrel - the Tower of Hanoi puzzle"));
        QVERIFY(!name.isEmpty() && name != QLatin1String("spindrel - the Tower of Hanoi puzzle"));

        const QString page = QStringLiteral(SPINDREL_SHARE_DIR "/man/%1/spindrel.6.gz").arg(code);
        QVERIFY2(QFile::exists(page), qPrintable(page));
        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            QSKIP("no manual pager here");
        // A tree laid out as the installed one, for `man` to search.
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath(code + QStringLiteral("/man6")) && QDir(tree.path()).mkpath("man6"));
        QVERIFY(QFile::copy(page, tree.filePath(code + QStringLiteral("/man6/spindrel.6.gz"))));
        QVERIFY(QFile::copy(QStringLiteral(SPINDREL_SHARE_DIR "/spindrel.6.gz"), tree.filePath("man6/spindrel.6.gz")));
        QProcess man;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.remove(QStringLiteral("LANGUAGE"));
        variables.insert(QStringLiteral("MANPATH"), tree.path());
        variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        variables.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        variables.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
        man.setProcessEnvironment(variables);
        man.start(QStringLiteral("man"), {QStringLiteral("-L"), LocaleOf(code), QStringLiteral("-P"), QStringLiteral("cat"),
                                          QStringLiteral("spindrel")});
        QVERIFY(man.waitForFinished(Patience));
        const QString shown = QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral(".\b")));
        // A manual pager other than man-db may know no -L.
        if (!shown.contains(QLatin1String("spindrel - ")))
            QSKIP(qPrintable(QStringLiteral("man -L %1 shows no page here: %2")
                                 .arg(LocaleOf(code), QString::fromLocal8Bit(man.readAllStandardError()).trimmed())));
        QVERIFY2(shown.contains(name), qPrintable(shown.left(400)));
    }

    // Numbers are typed the same way in every language: no separators of
    // thousands, no decimal commas.
    void numbersReadAlike_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("disks");
        for (const QString &code : QStringList{"C"} + Languages) {
            const QByteArray name = code.toLatin1();
            QTest::newRow(name + ": plain") << code << "4" << 4;
            QTest::newRow(name + ": blanks and sign") << code << " +6 " << 6;
            QTest::newRow(name + ": decimal comma") << code << "7,0" << 5;
            QTest::newRow(name + ": thousands") << code << "1.000" << 5;
            QTest::newRow(name + ": no-break blank") << code << "1\u00a0000" << 5;
        }
    }
    void numbersReadAlike()
    {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        Language::Install(*qApp, QLocale(code));
        const QLocale before;
        QLocale::setDefault(QLocale(code));
        TShownGame shown;
        QVERIFY(shown.Show(9));
        shown.Answerer.ThenType(typed);
        Drive(shown.Form).Run("SetNumberOfDisksMenuItem");
        QLocale::setDefault(before);
        QCOMPARE(shown.Answerer.InputValues, QStringList{"9"});
        QTEST(shown.Form.Game().Settings.NumberOfDisks, "disks");
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
