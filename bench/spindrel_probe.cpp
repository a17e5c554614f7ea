// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with a probe: reports its start-up time, or plays a
// 3-disk automatic game and reports its peak memory.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/startup.h"
#include "probe.h"
#include "tests/formparts.h"
#include "window/mainform.h"

namespace {

TMainForm *FindMainForm()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TMainForm *>(widget))
            return form;
    return nullptr;
}

void OnFirstExpose()
{
    if (Probe::StartupRequested()) {
        Probe::ReportStartupAndQuit();
        return;
    }
    QTimer::singleShot(0, [] {
        TMainForm *form = FindMainForm();
        if (!form)
            return QCoreApplication::exit(1);
        form->Game().Settings.NumberOfDisks = 3;
        form->Game().Settings.TimeDelay = 0;
        form->SettingsChanged();
        // The closing report is answered as soon as it shows.
        auto *answer = new QTimer(form);
        QObject::connect(answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer->start(5);
        BoardOf(*form).AutomaticPlayButton->click();
        Probe::ReportPeakMemory();
        QCoreApplication::exit(0);
    });
}

void InstallProbe()
{
    if (*Probe::Requested())
        Probe::WhenFirstExposed(OnFirstExpose);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char **argv) { return RunSpindrel(argc, argv); }
