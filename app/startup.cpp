#include "startup.h"

#include <QApplication>
#include <QIcon>

#include "dialogs/aboutform.h"
#include "dialogs/selectacolorform.h"
#include "instance/instanceguard.h"
#include "window/mainform.h"

int RunSpindrel(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spindrel"));
    QApplication::setDesktopFileName(QStringLiteral("spindrel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/spindrel/spindrel.svg")));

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
    return QApplication::exec();
}
