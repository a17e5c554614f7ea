// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a minimal Qt Widgets program with a main window, a menu bar,
// a status bar and a few buttons, probed like the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "probe.h"

namespace {

void OnFirstExpose()
{
    if (Probe::StartupRequested()) {
        Probe::ReportStartupAndQuit();
        return;
    }
    // Let it draw a while, as the game does during its short game.
    QTimer::singleShot(500, [] {
        Probe::ReportPeakMemory();
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (*Probe::Requested())
        Probe::WhenFirstExposed(OnFirstExpose);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    for (const char *title : {"File", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item..."));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    int left = 10;
    for (const char *caption : {"One", "Two", "Three", "Four"}) {
        auto *button = new QPushButton(QString::fromLatin1(caption), central);
        button->setGeometry(left, 10, 100, 25);
        left += 110;
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(636, 435);
    window.show();
    return QApplication::exec();
}
