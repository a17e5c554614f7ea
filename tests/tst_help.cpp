// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program folder, the About dialog, the reader path file and the launch
// of the help document.
#include <QtTest>

#include "quietplatform.h"

#include <QLabel>
#include <QTextEdit>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

#include "dialogs/aboutform.h"
#include "dialogs/programdirectory.h"
#include "help/helplauncher.h"
#include "help/pdfviewers.h"
#include "help/readerpath.h"
#include "modalhelper.h"
#include "app/game.h"
#include "boarddriver.h"
#include "formparts.h"
#include "window/mainform.h"

namespace {

bool WriteFile(const QString &fileName, const QByteArray &content, QFile::Permissions permissions = {})
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return permissions ? file.setPermissions(permissions) : true;
}

const QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Long enough for any loaded machine; only a hang ever waits this long.
constexpr int Patience = 60000;

// Stands in for the desktop's opener: a script of that name first on PATH,
// in a folder where it can leave notes.
class TStubOpener {
public:
    // An empty body: no opener at all.
    // `defaultViewer`: the desktop entry that xdg-mime names for PDF
    // documents; empty, none.
    explicit TStubOpener(const QByteArray &body, const QByteArray &defaultViewer = {})
    {
        if (!body.isEmpty())
            WriteFile(Folder.filePath(QLatin1String(HelpLauncher::DesktopOpener)), "#!/bin/sh\n" + body, Executable);
        WriteFile(Folder.filePath(QLatin1String(HelpLauncher::MimeQuery)),
                  "#!/bin/sh\n[ \"$*\" = 'query default application/pdf' ] || exit 5\n"
                  + (defaultViewer.isEmpty() ? QByteArray() : "echo " + defaultViewer + "\n"),
                  Executable);
        OldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(Folder.path()) + ":" + OldPath);
    }
    ~TStubOpener() { qputenv("PATH", OldPath); }

    QString Note(const QString &name) const { return Folder.filePath(name); }
    // Lets a stub that waits for it go on.
    bool Release() const { return WriteFile(Note(QStringLiteral("release")), "go\n"); }
    // The opener's process number, once it has written it down.
    pid_t Pid() const
    {
        QFile file(Note(QStringLiteral("pid")));
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
    }

    QTemporaryDir Folder;
    QByteArray OldPath;
};

// Writes its arguments and its process number down, then runs `rest`.
QByteArray Opener(const QByteArray &rest)
{
    return "dir=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$dir/args.tmp\" && mv \"$dir/args.tmp\" \"$dir/args\"\n"
           "echo $$ > \"$dir/pid.tmp\" && mv \"$dir/pid.tmp\" \"$dir/pid\"\n" + rest + "\n";
}

// A shell line that waits until the test releases it; a FIFO-free wait on
// a note, woken by the test, not by a clock of its own.
const QByteArray WaitForRelease = "while [ ! -e \"$dir/release\" ]; do sleep 0.05; done";

// A program that writes its arguments down as a note named after itself.
QByteArray ArgumentRecorder()
{
    return "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
}

QStringList RecordedArguments(const QString &program)
{
    QFile file(program + ".args");
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no record>")};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The watch over the opener, once it has seen a viewer among its children.
bool ViewerSeen(const QObject &owner)
{
    const QObject *watch = owner.findChild<QObject *>(QStringLiteral("OpenerWatch"));
    return watch && watch->property("viewerSeen").toBool();
}

// True once the process is gone and reaped: a zombie still answers kill().
bool Reaped(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// A program folder of our own, with blanks in its name.
struct THelpFolder {
    QTemporaryDir Root;
    QString Path;
    QString Document;

    THelpFolder()
    {
        Path = Root.filePath(QStringLiteral("my games; \"spindrel\""));
        QDir().mkpath(Path);
        Document = Path + QStringLiteral("/HelpSpindrel.pdf");
    }
    bool AddDocument() { return WriteFile(Document, "%PDF-1.5\n"); }
    bool SetReader(const QByteArray &firstLine) { return WriteFile(Path + "/AdobeReader.ini", firstLine + "\r\nignored\r\n"); }
};

// Runs the Help command as the menu does.
void RunIntroduction(TMainForm &form) { Drive(form).Run("HelpIntroductionMenuItem"); }

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void programDirectory_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("directory");
        QTest::newRow("in a folder") << "/opt/games/puzzle/spindrel" << "/opt/games/puzzle";
        QTest::newRow("at the root") << "/spindrel" << "/";
    }
    void programDirectory()
    {
        QFETCH(QString, program);
        QTEST(ProgramDirectoryOf(program), "directory");
        // Files are joined with one more separator: two in a row at the root.
        if (program == "/spindrel")
            QCOMPARE(ProgramDirectoryOf(program) + "/" + "HelpSpindrel.pdf", QStringLiteral("//HelpSpindrel.pdf"));
    }

    void aboutDialog()
    {
        const QString directory = FindProgramDirectory(QStringLiteral(SPINDREL_PROGRAM_FILE));
        QCOMPARE(directory, QFileInfo(QStringLiteral(SPINDREL_OUTPUT_DIR)).canonicalFilePath());
        TAboutForm about(nullptr, directory);
        QCOMPARE(about.windowTitle(), QStringLiteral("About the Spindrel Program"));
        QCOMPARE(about.AboutInfoMemo->document()->blockCount(), 24);
        QCOMPARE(about.Line(1), QStringLiteral("Spindrel Program"));
        QCOMPARE(about.Line(3), QStringLiteral("Version 2.18.1.33"));
        QCOMPARE(about.Line(5), QStringLiteral("Towers of Hanoi Game"));
        QCOMPARE(about.Line(9), QStringLiteral("The SPINDREL program was written by:"));
        QCOMPARE(about.Line(20), QStringLiteral("The latest version of this program may be found at"));
        QVERIFY(about.Line(0).isEmpty() && about.Line(22).isEmpty());
        about.show();
        QCOMPARE(about.BitmapImage->pixmap().size(), QSize(120, 136));
        about.close();
    }

    // The version comes from the file named spindrel beside the program,
    // whatever the running program is called; links are resolved first.
    void aboutReadsTheFixedName()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::link(QStringLiteral(SPINDREL_PROGRAM_FILE), dir.filePath("towers")));
        TAboutForm linked(nullptr, FindProgramDirectory(dir.filePath("towers")));
        QCOMPARE(linked.Line(3), QStringLiteral("Version 2.18.1.33"));

        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), dir.filePath("spindrel")));
        const QString directory = FindProgramDirectory(dir.filePath("spindrel"));
        QCOMPARE(directory, QFileInfo(dir.path()).canonicalFilePath());
        TAboutForm unversioned(nullptr, directory);
        QCOMPARE(unversioned.Line(3), QStringLiteral("Version "));
    }

    void helpDocumentBesideTheProgram()
    {
        const QString document = QStringLiteral(SPINDREL_OUTPUT_DIR "/HelpSpindrel.pdf");
        QVERIFY(QFileInfo(QStringLiteral(SPINDREL_OUTPUT_DIR "/spindrel")).isExecutable());
        QVERIFY(QFileInfo::exists(document));
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), document});
        QVERIFY(pdfinfo.waitForFinished(Patience));
        QCOMPARE(pdfinfo.exitCode(), 0);
        // On the page that the viewers told only a page are sent to.
        const QByteArray dests = pdfinfo.readAllStandardOutput();
        const QRegularExpression introduction(QStringLiteral("^\\s*(\\d+) .*\"Introduction\"$"),
                                              QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = introduction.match(QString::fromLatin1(dests));
        QVERIFY2(found.hasMatch(), dests.constData());
        QCOMPARE(found.captured(1).toInt(), PdfViewers::IntroductionPage);

        // Tagged, with its language and title, for screen readers.
        pdfinfo.start(QStringLiteral("pdfinfo"), {document});
        QVERIFY(pdfinfo.waitForFinished(Patience));
        const QByteArray info = pdfinfo.readAllStandardOutput();
        QVERIFY2(info.contains("Tagged:          yes"), info.constData());
        QVERIFY(info.contains("Title:           Spindrel Help"));
        QFile file(document);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("/Lang (en)"));
        for (const char *tag : {"/S /H1", "/S /H2", "/S /P", "/S /L", "/S /LI", "/S /LBody"})
            QVERIFY2(bytes.contains(tag), tag);
    }

    // Text tools and screen readers get whole paragraphs, with a space at
    // every line break, under one Document root; the page footer is no text
    // of the document.
    void helpDocumentReadsWhole()
    {
        const QString document = QStringLiteral(SPINDREL_OUTPUT_DIR "/HelpSpindrel.pdf");
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), document});
        QVERIFY(pdfinfo.waitForFinished(Patience));
        const QString structure = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        QVERIFY2(pdfinfo.readAllStandardError().isEmpty(), "poppler finds fault with the structure");
        QVERIFY(structure.startsWith(QStringLiteral("Document\n")));
        // Wrapped paragraphs, one of them where a bold run ends at the break.
        QVERIFY(structure.contains(QStringLiteral("Three pegs stand on a common base. A tower of disks, each a different "
                                                  "width, is stacked on the starting peg")));
        QVERIFY(structure.contains(QStringLiteral("About the Spindrel program... shows the version")));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {document, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(Patience));
        QVERIFY(!pdftotext.readAllStandardOutput().contains("Spindrel Help \xe2\x80\x94 1"));
    }

    void readerPathFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path");
        QTest::newRow("a path") << QByteArray("/usr/bin/reader\n") << "/usr/bin/reader";
        QTest::newRow("blanks kept verbatim") << QByteArray("  /opt/My Reader/read er  \r\nnext\n")
                                              << "  /opt/My Reader/read er  ";
        QTest::newRow("no line end") << QByteArray("/usr/bin/reader") << "/usr/bin/reader";
        QTest::newRow("quotes kept") << QByteArray("\"/usr/bin/reader\"\n") << "\"/usr/bin/reader\"";
        QTest::newRow("empty first line") << QByteArray("\n/usr/bin/reader\n") << "UNKNOWN";
        QTest::newRow("empty file") << QByteArray() << "UNKNOWN";
    }
    void readerPathFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("AdobeReader.ini"), content));
        const ReaderPath::TResult result = ReaderPath::Load(dir.filePath("AdobeReader.ini").toStdString());
        QTEST(QString::fromStdString(result.Path), "path");
        QVERIFY(result.Problem == ReaderPath::TProblem::None);
    }

    void readerPathProblems()
    {
        QTemporaryDir dir;
        const ReaderPath::TResult missing = ReaderPath::Load(dir.filePath("AdobeReader.ini").toStdString());
        QCOMPARE(missing.Path, std::string("UNKNOWN"));
        QVERIFY(missing.Problem == ReaderPath::TProblem::None);

        QVERIFY(QDir(dir.path()).mkdir("AdobeReader.ini"));
        const ReaderPath::TResult folder = ReaderPath::Load(dir.filePath("AdobeReader.ini").toStdString());
        QCOMPARE(folder.Path, std::string("UNKNOWN"));
        QVERIFY(folder.Problem == ReaderPath::TProblem::Unreadable);
        QCOMPARE(folder.ErrorNumber, EISDIR);

        // A NUL would cut the path short and name another program.
        const QString withNul = dir.filePath("nul.ini");
        QVERIFY(WriteFile(withNul, QByteArray("/usr/bin/true\0/evil\n", 20)));
        const ReaderPath::TResult nul = ReaderPath::Load(withNul.toStdString());
        QCOMPARE(nul.Path, std::string("UNKNOWN"));
        QVERIFY(nul.Problem == ReaderPath::TProblem::NulByte);
    }

    // A reader path file that cannot be used is reported once the window is
    // up, and the window is shown all the same.
    void unusableReaderPathAtFirstShowing_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("text");
        QTest::newRow("a folder") << true << "I/O error 21 reading \"{file}\": ";
        QTest::newRow("a NUL in the first line")
            << false
            << "The first line of \"{file}\" holds a NUL byte, so it names no program; "
               "the desktop's PDF viewer is used instead.";
    }
    void unusableReaderPathAtFirstShowing()
    {
        QFETCH(bool, folder);
        QFETCH(QString, text);
        THelpFolder help;
        const QString file = help.Path + "/AdobeReader.ini";
        QVERIFY(folder ? QDir(help.Path).mkdir("AdobeReader.ini")
                       : WriteFile(file, QByteArray("/usr/bin/true\0/evil\n", 20)));
        TModalAnswerer answerer;
        TGame game(help.Path);
        TMainForm &form = game.Form;
        form.show();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Boxes.size(), 1, Patience);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QVERIFY2(answerer.Boxes[0].Text.startsWith(text.replace("{file}", file)), qPrintable(answerer.Boxes[0].Text));
        QVERIFY(form.isVisible());
        QCOMPARE(game.Help.AdobeReaderPath(), QStringLiteral("UNKNOWN"));
    }

    void readerGetsTheDocumentAndTheDestination()
    {
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        const QString reader = folder.Path + "/fake reader";
        QVERIFY(WriteFile(reader, ArgumentRecorder(), Executable));
        QVERIFY(folder.SetReader(reader.toUtf8()));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QCOMPARE(game.Help.AdobeReaderPath(), reader);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(reader + ".args"), Patience);
        QCOMPARE(RecordedArguments(reader), (QStringList{"/A", "nameddest=Introduction", folder.Document}));
        QVERIFY(answerer.Boxes.isEmpty());
    }

    void failedLaunches_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("code");
        QTest::newRow("no such program") << "/nonexistent/acroread" << 2;
        QTest::newRow("not on PATH") << "no-such-reader-anywhere" << 2;
        QTest::newRow("not executable") << "{folder}/plain.txt" << 5;
        QTest::newRow("a folder") << "{folder}" << 5;
        // Taken as it stands, blank and all; the quotes show the blank.
        QTest::newRow("a trailing blank") << "/bin/sh " << 2;
        QTest::newRow("a leading blank") << " /bin/sh" << 2;
    }
    void failedLaunches()
    {
        QFETCH(QString, reader);
        QFETCH(int, code);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        QVERIFY(WriteFile(folder.Path + "/plain.txt", "not a program\n"));
        reader.replace("{folder}", folder.Path);
        QVERIFY(folder.SetReader(reader.toUtf8()));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QCOMPARE(answerer.Boxes.size(), 1);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        const QString shown = reader.trimmed() == reader ? reader : '"' + reader + '"';
        QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("Shell Return = %1\r\nAdobe Reader = %2").arg(code).arg(shown));
    }

    // No reader: the opener gets the document, also when the desktop's
    // viewer is one that cannot be told where to open, or a known one that
    // is not installed.
    // A viewer gets the environment the game was started with: not the
    // desktop's start token, which was the game's own, nor what the game
    // set for itself alone; whether a reader path names it or the desktop's
    // opener starts it.
    void viewerEnvironment_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("a configured reader") << true;
        QTest::newRow("the desktop's opener") << false;
    }
    void viewerEnvironment()
    {
        QFETCH(bool, configured);
        const QList<QPair<const char *, QByteArray>> start = {
            {"XDG_ACTIVATION_TOKEN", "the-games-token"},
            {"DESKTOP_STARTUP_ID", "the-games-id_TIME42"},
            {"SPINDREL_PLAYERS_OWN", "kept"}};
        for (const auto &[name, value] : start)
            qputenv(name, value);
        const bool accessibilitySet = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        if (!accessibilitySet)
            HelpLauncher::SetForTheGameAlone("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        const QByteArray recordEnvironment = "env > \"$dir/environment.tmp\" && mv \"$dir/environment.tmp\" \"$dir/environment\"\n";
        TStubOpener opener(Opener(recordEnvironment));
        const QString reader = opener.Folder.filePath(QStringLiteral("reader"));
        QVERIFY(WriteFile(reader, "#!/bin/sh\ndir=$(dirname \"$0\")\n" + recordEnvironment, Executable));
        QObject owner;
        if (configured)
            QCOMPARE(HelpLauncher::StartReader(reader, folder.Document), HelpLauncher::Launched);
        else
            QCOMPARE(HelpLauncher::OpenWithDefaultProgram(folder.Document, &owner, {}), HelpLauncher::Launched);
        const QString note = opener.Note(QStringLiteral("environment"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(note), Patience);
        QFile file(note);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> seen = file.readAll().split('\n');
        for (const auto &[name, value] : start)
            qunsetenv(name);
        QVERIFY(seen.contains("SPINDREL_PLAYERS_OWN=kept"));
        for (const QByteArray &line : seen) {
            QVERIFY2(!line.startsWith("XDG_ACTIVATION_TOKEN=") && !line.startsWith("DESKTOP_STARTUP_ID="), line);
            if (!accessibilitySet)
                QVERIFY2(!line.startsWith("QT_LINUX_ACCESSIBILITY_ALWAYS_ON="), line);
        }
        QVERIFY(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    }

    void defaultProgram_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("no reader path file") << QByteArray() << QByteArray();
        QTest::newRow("unknown in any case") << QByteArray("UnKnown") << QByteArray();
        QTest::newRow("empty first line") << QByteArray("") << QByteArray();
        QTest::newRow("other default viewer") << QByteArray() << QByteArray("firefox-esr.desktop");
        // Debian 12 has no xreader.
        QTest::newRow("known viewer not installed") << QByteArray() << QByteArray("xreader.desktop");
    }
    void defaultProgram()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, entry);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        if (!ini.isNull())
            QVERIFY(folder.SetReader(ini));
        TStubOpener opener(Opener("exit 0"), entry);
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QTRY_VERIFY_WITH_TIMEOUT(Reaped(opener.Pid()), Patience);
        QFile args(opener.Note(QStringLiteral("args")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(args.readAll()), folder.Document + QLatin1Char('\n'));
        QCoreApplication::processEvents();
        QVERIFY(answerer.Boxes.isEmpty());
    }

    // An opener that cannot be started, and one that finds no program for
    // the document and says so by its exit status, are both reported.
    void noProgramForTheDocument_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::newRow("no opener") << QByteArray();
        QTest::newRow("opener fails") << Opener("exit 3");
    }
    void noProgramForTheDocument()
    {
        QFETCH(QByteArray, opener);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        TStubOpener stub(opener);
        if (opener.isEmpty())
            qputenv("PATH", QFile::encodeName(stub.Folder.path()));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Boxes.size(), 1, Patience);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("Shell Return = 31\r\nAdobe Reader = UNKNOWN"));
        if (!opener.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(Reaped(stub.Pid()), Patience);
    }

    // An opener that waits for its viewer: nothing to report, and closing
    // the game leaves the viewer open; its end is still reaped.
    void openerThatKeepsRunning()
    {
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        TStubOpener stub(Opener("exec sleep 600"));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        form.show();
        RunIntroduction(form);
        QTRY_VERIFY_WITH_TIMEOUT(stub.Pid() > 0, Patience);
        form.close();
        QCoreApplication::processEvents();
        const pid_t pid = stub.Pid();
        QCOMPARE(::kill(pid, 0), 0);
        QVERIFY(answerer.Boxes.isEmpty());
        ::kill(pid, SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(Reaped(pid), Patience);
        QVERIFY(answerer.Boxes.isEmpty()); // the window is closed: nothing more is shown
    }

    // The opener's own failure is reported however long it takes; a viewer
    // it started and that the user closed is not a failure, however it ends.
    void openerOutcomes_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("startsViewer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("fails at once") << Opener("exit 3") << false << true;
        QTest::newRow("fails late") << Opener(WaitForRelease + "\nexit 3") << false << true;
        QTest::newRow("killed") << Opener(WaitForRelease + "\nkill -KILL $$") << false << true;
        QTest::newRow("viewer closed with an error")
            << Opener("\"$dir/stub-viewer\"\nexit 4") << true << false;
        QTest::newRow("viewer closed") << Opener("\"$dir/stub-viewer\"") << true << false;
    }
    void openerOutcomes()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, startsViewer);
        QFETCH(bool, reported);
        TStubOpener stub(opener);
        QVERIFY(WriteFile(stub.Note(QStringLiteral("stub-viewer")),
                          "#!/bin/sh\ndir=$(dirname \"$0\")\n" + WaitForRelease + "\nexit 1\n", Executable));
        QObject owner;
        int failures = 0;
        QCOMPARE(HelpLauncher::OpenWithDefaultProgram(QStringLiteral("/tmp/x.pdf"), &owner,
                                                      [&](int code) { failures += code == 31; }),
                 HelpLauncher::Launched);
        QTRY_VERIFY_WITH_TIMEOUT(stub.Pid() > 0, Patience);
        if (startsViewer)
            QTRY_VERIFY_WITH_TIMEOUT(ViewerSeen(owner), Patience);
        // Nothing is decided while the opener still runs.
        if (opener.contains(WaitForRelease) || startsViewer)
            QCOMPARE(failures, 0);
        QVERIFY(stub.Release());
        QTRY_VERIFY_WITH_TIMEOUT(Reaped(stub.Pid()), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(failures, reported ? 1 : 0, Patience);
        if (!reported) {
            // The end has been handled once the watch is gone.
            QTRY_VERIFY_WITH_TIMEOUT(!owner.findChild<QObject *>(QStringLiteral("OpenerWatch")), Patience);
            QCOMPARE(failures, 0);
        }
    }

    // A desktop viewer that can be told where to open is started directly,
    // with its own arguments; the opener is not used.
    void knownDefaultViewer_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("evince") << QByteArray("org.gnome.Evince.desktop") << "evince"
                                << QStringList{"--named-dest=Introduction", "{doc}"};
        QTest::newRow("atril") << QByteArray("atril.desktop") << "atril"
                               << QStringList{"--named-dest=Introduction", "{doc}"};
        QTest::newRow("okular") << QByteArray("okularApplication_pdf.desktop") << "okular"
                                << QStringList{"{doc}#Introduction"};
        QTest::newRow("zathura") << QByteArray("org.pwmt.zathura-pdf-poppler.desktop") << "zathura"
                                 << QStringList{"--page=1", "{doc}"};
        QTest::newRow("mupdf") << QByteArray("mupdf.desktop") << "mupdf" << QStringList{"{doc}", "1"};
        QTest::newRow("qpdfview") << QByteArray("qpdfview.desktop") << "qpdfview" << QStringList{"{doc}#1"};
    }
    void knownDefaultViewer()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        TStubOpener stub(Opener("exit 0"), entry);
        const QString viewer = stub.Note(program);
        QVERIFY(WriteFile(viewer, ArgumentRecorder(), Executable));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(viewer + ".args"), Patience);
        arguments.replaceInStrings(QStringLiteral("{doc}"), folder.Document);
        QCOMPARE(RecordedArguments(viewer), arguments);
        QCOMPARE(stub.Pid(), 0); // the opener never ran
        QVERIFY(answerer.Boxes.isEmpty());
    }

    // A reader path naming a known viewer's program gives it its own
    // arguments; any other program keeps the three of the old reader.
    void readerKnownByName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("evince") << "evince" << QStringList{"--named-dest=Introduction", "{doc}"};
        QTest::newRow("okular") << "okular" << QStringList{"{doc}#Introduction"};
        QTest::newRow("zathura") << "zathura" << QStringList{"--page=1", "{doc}"};
        QTest::newRow("qpdfview") << "qpdfview" << QStringList{"{doc}#1"};
        QTest::newRow("evince-wrapper") << "evince-wrapper"
                                        << QStringList{"/A", "nameddest=Introduction", "{doc}"};
    }
    void readerKnownByName()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        const QString reader = folder.Path + QLatin1Char('/') + program;
        QVERIFY(WriteFile(reader, ArgumentRecorder(), Executable));
        QVERIFY(folder.SetReader(reader.toUtf8()));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(reader + ".args"), Patience);
        arguments.replaceInStrings(QStringLiteral("{doc}"), folder.Document);
        QCOMPARE(RecordedArguments(reader), arguments);
        QVERIFY(answerer.Boxes.isEmpty());
    }

    // Whatever program shows the document, its output goes nowhere near the
    // game's: the program notes where its standard error leads.
    void viewerKeepsItsOutputToItself_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("reader path") << "reader";
        QTest::newRow("known default viewer") << "viewer";
        QTest::newRow("desktop opener") << "opener";
    }
    void viewerKeepsItsOutputToItself()
    {
        QFETCH(QString, how);
        THelpFolder folder;
        QVERIFY(folder.AddDocument());
        const QByteArray noteOutput = "o=$(readlink /proc/$$/fd/1); e=$(readlink /proc/$$/fd/2)\n"
                                      "printf '%s\\n%s\\n' \"$o\" \"$e\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
        TStubOpener stub(Opener(noteOutput), how == "viewer" ? QByteArray("mupdf.desktop") : QByteArray());
        QString program = stub.Note(QLatin1String(HelpLauncher::DesktopOpener));
        if (how == "reader") {
            program = folder.Path + "/reader";
            QVERIFY(folder.SetReader(program.toUtf8()));
        } else if (how == "viewer") {
            program = stub.Note(QStringLiteral("mupdf"));
        }
        if (how != "opener")
            QVERIFY(WriteFile(program, "#!/bin/sh\n" + noteOutput, Executable));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        RunIntroduction(game.Form);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(program + ".out"), Patience);
        QFile out(program + ".out");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("/dev/null\n/dev/null\n"));
    }

    // A document that is there but cannot be read is not handed on: the
    // box names it, as it names a missing one.
    void unreadableDocument_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no permission to read") << false;
        QTest::newRow("a folder") << true;
    }
    void unreadableDocument()
    {
        QFETCH(bool, folder);
        THelpFolder help;
        if (folder) {
            QVERIFY(QDir().mkdir(help.Document));
        } else {
            QVERIFY(WriteFile(help.Document, "%PDF-1.5\n", QFile::WriteOwner));
            if (QFile(help.Document).open(QIODevice::ReadOnly))
                QSKIP("this user reads whatever the permissions say (root)");
        }
        TStubOpener opener(Opener("exit 0"));
        TModalAnswerer answerer;
        TGame game(help.Path);
        RunIntroduction(game.Form);
        QCOMPARE(answerer.Boxes.size(), 1);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(answerer.Boxes[0].Text,
                 QStringLiteral("Sorry, but the following help file cannot be read.\r\n\r\n") + help.Document);
        QCoreApplication::processEvents();
        QCOMPARE(opener.Pid(), 0); // never started
    }

    void missingDocument()
    {
        THelpFolder folder;
        TStubOpener opener(Opener("exit 0"));
        TModalAnswerer answerer;
        TGame game(folder.Path);
        TMainForm &form = game.Form;
        RunIntroduction(form);
        QCOMPARE(answerer.Boxes.size(), 1);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(answerer.Boxes[0].Text,
                 QStringLiteral("Sorry, but you are missing the following help file.\r\n\r\n") + folder.Document);
        QCOMPARE(opener.Pid(), 0); // never started
    }

    // The document in the player's language when it is there, else the
    // English one; with neither, the box names the English file.
    void documentInThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("opened");
        const QStringList both{"HelpSpindrel.pdf", "HelpSpindrel_de.pdf"};
        QTest::newRow("German, both there") << "de" << both << "HelpSpindrel_de.pdf";
        QTest::newRow("German, only English") << "de" << QStringList{"HelpSpindrel.pdf"} << "HelpSpindrel.pdf";
        QTest::newRow("German, only German") << "de" << QStringList{"HelpSpindrel_de.pdf"} << "HelpSpindrel_de.pdf";
        QTest::newRow("French, no French") << "fr" << both << "HelpSpindrel.pdf";
        QTest::newRow("English") << "" << both << "HelpSpindrel.pdf";
        QTest::newRow("German, none") << "de" << QStringList() << "";
    }
    void documentInThePlayersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, opened);
        THelpFolder folder;
        for (const QString &name : present)
            QVERIFY(WriteFile(folder.Path + "/" + name, "%PDF-1.5\n"));
        const QString reader = folder.Path + "/fake reader";
        QVERIFY(WriteFile(reader, ArgumentRecorder(), Executable));
        QVERIFY(folder.SetReader(reader.toUtf8()));
        TModalAnswerer answerer;
        TGame game(folder.Path, language);
        RunIntroduction(game.Form);
        if (opened.isEmpty()) {
            QCOMPARE(answerer.Boxes.size(), 1);
            QCOMPARE(answerer.Boxes[0].Text,
                     QStringLiteral("Sorry, but you are missing the following help file.\r\n\r\n") + folder.Document);
            QVERIFY(!QFileInfo::exists(reader + ".args"));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(reader + ".args"), Patience);
        QCOMPARE(RecordedArguments(reader),
                 (QStringList{"/A", "nameddest=Introduction", folder.Path + "/" + opened}));
        QVERIFY(answerer.Boxes.isEmpty());
    }

    // Every language's document is set, with its language and the
    // destination the program opens it at.
    void everyLanguageHasItsDocument_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "HelpSpindrel.pdf" << "en";
        for (const char *code : {"de", "es", "fr"})
            QTest::newRow(code) << QStringLiteral("HelpSpindrel_%1.pdf").arg(QLatin1String(code)) << code;
    }
    void everyLanguageHasItsDocument()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        const QString document = QStringLiteral(SPINDREL_OUTPUT_DIR "/") + file;
        QProcess dests;
        dests.start(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), document});
        QVERIFY(dests.waitForFinished(Patience));
        QVERIFY2(dests.readAllStandardOutput().contains("\"Introduction\""), qPrintable(document));
        QFile pdf(document);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().contains("/Lang (" + language.toLatin1() + ")"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
