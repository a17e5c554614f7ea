#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "dialogs/aboutform.h"
#include "dialogs/selectacolorform.h"
#include "instance/instanceguard.h"
#include "window/mainform.h"
#include "window/windowstyle.h"

int RunSpindrel(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spindrel"));
    QApplication::setDesktopFileName(QStringLiteral("spindrel"));
    // Every window and message box uses the designed face; setting it first
    // spares resolving the toolkit's default font as well.
    QApplication::setFont(WindowStyle::FormFont());

    // A later copy brings the running one forward and ends before any window.
    TInstanceGuard guard;
    if (guard.Initialise() == TInstanceGuard::TRole::LaterCopy)
        return 0;

    // Created in this order, all before the first showing: the About dialog
    // settles the program folder that the main window's first showing reads.
    TMainForm mainForm;
    TSelectAColorForm selectAColorForm(&mainForm);
    TAboutForm aboutForm(&mainForm);
    mainForm.SetColorForm(&selectAColorForm);
    mainForm.SetAboutForm(&aboutForm);

    QObject::connect(&guard, &TInstanceGuard::ActivationRequested, &mainForm, &TMainForm::BringToFront);

    mainForm.show();
    // The icon's SVG renderer is loaded once the window is up rather than
    // delaying its first appearance.
    QTimer::singleShot(0, &application,
                       [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/spindrel/spindrel.svg"))); });
    return QApplication::exec();
}
