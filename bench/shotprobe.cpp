// SPDX-License-Identifier: GPL-3.0-or-later
//
// A probe preloaded (LD_PRELOAD) into the game program for screenshots
// under a compositor: it plays through what a user sees, then saves the
// board as a full repaint draws it, for comparison with what the
// compositor shows (scripts/wayland-shots).
//
// SPINDREL_SHOT  "MODE DISKS DELAY FILE"
//   move  one manual move, peg 1 to peg 2
//   game  a whole automatic game, its closing report answered
// Once the window has settled after it, FILE holds the board's full
// repaint, and "ready" is printed ("playing" when it starts); the program
// then idles until ended.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class TShotProbe : public QObject {
public:
    TShotProbe()
    {
        char mode[16] = {}, file[4096] = {};
        std::sscanf(std::getenv("SPINDREL_SHOT"), "%15s %d %d %4095s", mode, &Disks, &Delay, file);
        Mode = QString::fromLatin1(mode);
        File = QString::fromLocal8Bit(file);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !Started && qobject_cast<QWindow *>(watched)) {
            Started = true;
            QTimer::singleShot(0, this, [this] { Play(); });
        } else if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QInputDialog *>(watched)) {
                box->setTextValue(PendingAnswer);
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            } else if (auto *report = qobject_cast<QMessageBox *>(watched); report && Playing) {
                QMetaObject::invokeMethod(report, &QDialog::accept, Qt::QueuedConnection);
                Settle();
            }
        }
        return false;
    }

private:
    QWidget *Find(const char *name) const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("MainForm"))
                return widget->findChild<QWidget *>(QString::fromLatin1(name));
        return nullptr;
    }

    void Answer(const char *action, int value)
    {
        QWidget *board = Find("Board");
        auto *command = board ? board->window()->findChild<QAction *>(QString::fromLatin1(action)) : nullptr;
        if (!command)
            Fail(action);
        PendingAnswer = QString::number(value);
        command->trigger();
    }

    void Click(const char *name)
    {
        auto *button = qobject_cast<QPushButton *>(Find(name));
        if (!button)
            Fail(name);
        button->click();
    }

    void Play()
    {
        Answer("SetNumberOfDisksMenuItem", Disks);
        Answer("SetTimeDelayMenuItem", Delay);
        Playing = true;
        std::printf("playing\n");
        std::fflush(stdout);
        if (Mode == QLatin1String("game")) {
            Click("AutomaticPlayButton"); // returns when the game is over
            return;
        }
        Click("ManualPlayButton");
        Click("Button1");
        Click("Button2"); // returns when the disk has landed
        Settle();
    }

    // Long enough for the compositor to have asked for and shown a frame.
    void Settle()
    {
        QTimer::singleShot(1000, this, [this] {
            QWidget *board = Find("Board");
            if (!board || !board->grab().save(File))
                Fail("a board to save");
            std::printf("ready\n");
            std::fflush(stdout);
        });
    }

    [[noreturn]] static void Fail(const char *missing)
    {
        std::fprintf(stderr, "shotprobe: no %s\n", missing);
        ::_exit(3);
    }

    QString Mode, File, PendingAnswer;
    int Disks = 3, Delay = 10;
    bool Started = false;
    bool Playing = false;
};

void InstallShotProbe()
{
    if (std::getenv("SPINDREL_SHOT"))
        QCoreApplication::instance()->installEventFilter(new TShotProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallShotProbe)
