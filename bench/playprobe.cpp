// SPDX-License-Identifier: GPL-3.0-or-later
//
// A probe preloaded (LD_PRELOAD) into the unmodified game program: it plays
// one automatic game the way a player starts one and reports what the steps
// cost. It reaches the game only through what a user sees, the menu actions,
// the input boxes and the start button, found by their object names, so
// the same probe measures any build of the game, an older commit's included
// (one whose window tells of its disks' steps, DiskStepped()).
//
// SPINDREL_BENCH_PLAY   "DELAY DISKS STEPS": the time delay and number of
//                       disks to set, and how many 5-pixel steps to measure
//                       after a short warm-up; 0 steps measures the whole
//                       game, from its first step until its report shows.
// SPINDREL_BENCH_SERVER_PID  the display server, whose CPU is read beside ours.
//
// Prints one line "play steps=S cpu_ns=C server_ns=X wall_ns=W" and ends the
// process at once.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "benchclock.h"

namespace {

struct TRequest {
    int Delay = 10;
    int Disks = 9;
    long Steps = 0;
};

TRequest Request()
{
    TRequest request;
    const char *text = std::getenv("SPINDREL_BENCH_PLAY");
    if (text)
        std::sscanf(text, "%d %d %ld", &request.Delay, &request.Disks, &request.Steps);
    return request;
}

class TPlayProbe : public QObject {
    Q_OBJECT
public:
    TPlayProbe()
        : Wanted(Request()), Reading(BenchClock::ServerPids())
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (!Started && qobject_cast<QWindow *>(watched)) {
                Started = true;
                QTimer::singleShot(0, this, [this] { SetUpAndStart(); });
            }
            break;
        case QEvent::Show:
            if (auto *box = qobject_cast<QInputDialog *>(watched)) {
                box->setTextValue(PendingAnswer);
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            } else if (qobject_cast<QMessageBox *>(watched) && Playing) {
                Report(); // the game's own report: the game is over
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *MainForm() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("MainForm"))
                return widget;
        return nullptr;
    }

    // Enters `value` through the command's own input box.
    void Answer(QWidget *form, const char *action, int value)
    {
        auto *command = form->findChild<QAction *>(QString::fromLatin1(action));
        if (!command)
            Fail(action);
        PendingAnswer = QString::number(value);
        command->trigger();
    }

    void SetUpAndStart()
    {
        QWidget *form = MainForm();
        if (!form)
            Fail("MainForm");
        Answer(form, "SetNumberOfDisksMenuItem", Wanted.Disks);
        Answer(form, "SetTimeDelayMenuItem", Wanted.Delay);
        auto *start = form->findChild<QPushButton *>(QStringLiteral("AutomaticPlayButton"));
        if (!start)
            Fail("AutomaticPlayButton");
        // The 5-pixel steps only, not the snap onto the exact target that
        // ends a slide or a drop.
        if (!connect(form, SIGNAL(DiskStepped()), this, SLOT(Stepped())))
            Fail("DiskStepped()");
        // A click as the pointer gives it, through the event queue.
        Playing = true;
        const QPointF centre = QRectF(start->rect()).center();
        const QPointF global = start->mapToGlobal(centre);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(start, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                               type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                : Qt::NoButton,
                                                               Qt::NoModifier));
    }

private slots:
    void Stepped()
    {
        ++Steps;
        constexpr long warmUp = 5;
        if (Wanted.Steps == 0) {
            if (Steps == 1)
                Reading.Start();
        } else if (Steps == warmUp) {
            Reading.Start();
        } else if (Steps == warmUp + Wanted.Steps) {
            Measured = Wanted.Steps;
            Report();
        }
    }

private:
    void Report()
    {
        const BenchClock::TSpent spent = Reading.Stop();
        std::printf("play steps=%ld cpu_ns=%lld server_ns=%lld wall_ns=%lld\n", Measured ? Measured : Steps,
                    spent.CpuNs, spent.ServerNs, spent.WallNs);
        std::fflush(stdout);
        ::_exit(0);
    }

    [[noreturn]] static void Fail(const char *missing)
    {
        std::fprintf(stderr, "playprobe: the game has no %s\n", missing);
        ::_exit(3);
    }

    TRequest Wanted;
    BenchClock::TReading Reading;
    QString PendingAnswer;
    bool Started = false;
    bool Playing = false;
    long Steps = 0;
    long Measured = 0;
};

void InstallPlayProbe()
{
    if (std::getenv("SPINDREL_BENCH_PLAY"))
        QCoreApplication::instance()->installEventFilter(new TPlayProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPlayProbe)

#include "playprobe.moc"
