// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "commandline.h"
#include "display.h"
#include "dialogs/programdirectory.h"
#include "game.h"
#include "help/helplauncher.h"
#include "language.h"
#include "instance/activation.h"
#include "instance/instanceguard.h"
#include "window/focusstyle.h"
#include "window/windowstyle.h"

namespace {

// The toolkit asks the accessibility bus once, at start, whether a screen
// reader runs, and never again: a screen reader started later would never
// find the game. Exposed always, it is there whenever one comes; what that
// costs is lost in the noise (make bench). A value the user set stands, and
// the one set here is the game's alone, not its help viewer's.
void ExposeAccessibility()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        HelpLauncher::SetForTheGameAlone("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace

int RunSpindrel(int argc, char **argv)
{
    // What is printed to the terminal is in the player's language from the
    // start: --help and --version answer before any display is needed, and
    // the reasons not to start come before the toolkit.
    Language::InstallForTerminal();
    if (const auto answer = CommandLine::Answer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    // The single-copy check comes first, before the toolkit looks for a
    // display: a later copy brings the running one forward and ends, also
    // when it was started without a display of its own (a text console,
    // ssh, cron). The desktop's activation token goes along, so that a
    // compositor that wants one lets the running copy come to the front.
    TInstanceGuard guard;
    switch (guard.Initialise(TInstanceGuard::StartPlatformData())) {
    case TInstanceGuard::TRole::LaterCopy:
        return 0;
    case TInstanceGuard::TRole::NotAnswering:
        std::fprintf(stderr, "spindrel: %s\n", qPrintable(guard.Problem()));
        return 1;
    case TInstanceGuard::TRole::Unguarded:
    case TInstanceGuard::TRole::FirstCopy:
        break;
    }

    // The toolkit would abort without a display; say what is missing.
    if (const auto missing = DisplayCheck::Missing()) {
        std::fprintf(stderr, "spindrel: %s\n", missing->c_str());
        return 1;
    }
    // Only a copy that runs says that it runs unguarded.
    if (!guard.Problem().isEmpty())
        std::fprintf(stderr, "spindrel: %s\n", qPrintable(guard.Problem()));

    ExposeAccessibility();
    QApplication application(argc, argv);
    QApplication::setStyle(new TFocusStyle);
    QApplication::setApplicationName(QStringLiteral("Spindrel"));
    // The menu entry's name, which a Wayland compositor matches the window to.
    QApplication::setDesktopFileName(QLatin1String(TInstanceGuard::ServiceName));
    // Every window and message box uses the designed face; setting it first
    // spares resolving the toolkit's default font as well.
    QApplication::setFont(WindowStyle::FormFont());
    // Before any window exists, so that every text is made in the player's
    // language.
    const QString language = Language::Install(application);

    TGame game(FindProgramDirectory(), language);
    TMainForm &mainForm = game.Form;

    TActivation activation([&mainForm] { mainForm.BringToFront(); });
    QObject::connect(&guard, &TInstanceGuard::ActivationRequested, &activation, &TActivation::Request);

    TActivation::ForgetStartToken(mainForm);
    mainForm.show();
    // The icon's SVG renderer is loaded once the window is up rather than
    // delaying its first appearance.
    QTimer::singleShot(0, &application,
                       [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/spindrel/spindrel.svg"))); });
    return QApplication::exec();
}
