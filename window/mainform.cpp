// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "accessibility.h"
#include "announcer.h"
#include "board.h"
#include "boardlayout.h"
#include "outersize.h"
#include "playcontrols.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"
#include "shape.h"
#include "windowstyle.h"

namespace {

constexpr int DesignedWidth = 636;
constexpr int DesignedHeight = 435;
constexpr int MinimumHeight = 425;

// Return and Enter press the focused button, as Space does.
class TEnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }
};

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), Animation(Runner, [this] { emit DiskStepped(); })
{
    InstallAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Towers of Hanoi Program"));
    setFont(WindowStyle::FormFont());
    Board = new TBoard(this);
    setCentralWidget(Board);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setMinimumHeight(19);
    Announcer = new TAnnouncer(statusBar());
    ConnectControls();
    CreateMenu();
    resize(DesignedWidth, DesignedHeight);
    WindowStyle::CentreOnScreen(this);
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectControls()
{
    auto *enterPresses = new TEnterPresses(this);
    for (QPushButton *button : Board->findChildren<QPushButton *>())
        button->installEventFilter(enterPresses);

    // The peg buttons answer their digits, on the main row and the keypad,
    // wherever the focus is in the window; Escape stops a play mode.
    for (int k = 0; k < PegCount; ++k) {
        QPushButton *button = Board->PegButtons()[k];
        for (const QKeySequence &keys : {QKeySequence(Qt::Key_1 + k), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + k))})
            connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);
        connect(button, &QPushButton::clicked, this, [this, k] { Runner.Run([this, k] { PressPegButton(k + 1); }); });
    }
    // B says where every disk is, at any time.
    connect(new QShortcut(QKeySequence(Qt::Key_B), this), &QShortcut::activated, this, RunCommand(&TMainForm::SpeakBoard));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        for (QPushButton *stop : {Board->StopAutoPlayButton, Board->StopManualPlayButton})
            if (stop->isVisible())
                return stop->click();
    });

    connect(Board->AutomaticPlayButton, &QPushButton::clicked, this, RunCommand(&TMainForm::AutomaticPlayButtonClick));
    connect(Board->ManualPlayButton, &QPushButton::clicked, this, RunCommand(&TMainForm::ManualPlayButtonClick));
    for (QPushButton *stop : {Board->StopAutoPlayButton, Board->StopManualPlayButton})
        connect(stop, &QPushButton::clicked, this, RunCommand(&TMainForm::StopPlayButtonClick));
}

std::function<void()> TMainForm::RunCommand(void (TMainForm::*command)())
{
    return [this, command] { Runner.Run([this, command] { (this->*command)(); }); };
}

void TMainForm::CreateMenu()
{
    QMenu *menu = nullptr;
    auto addMenu = [&](const char *name, const QString &caption) {
        menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
    };
    auto addItem = [&](const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // The caption without its access-letter marker, for screen readers.
        action->setIconText(QString(caption).remove(QLatin1Char('&')));
        return action;
    };
    // An item whose command is attached later.
    auto addCommand = [&](TMenuCommand which, const char *name, const QString &caption) {
        CommandItems[int(which)] = addItem(name, caption);
    };
    auto addSeparator = [&](const char *name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    addMenu("PegsMenuItem", tr("&Pegs"));
    addCommand(TMenuCommand::SetStartPeg, "SetStartPegMenuItem", tr("Set the &Starting Peg..."));
    addCommand(TMenuCommand::SetEndPeg, "SetEndPegMenuItem", tr("Set the &Ending Peg..."));
    addCommand(TMenuCommand::SetNumberOfDisks, "SetNumberOfDisksMenuItem",
               tr("Set the &Number of Disks..."));
    addSeparator("PegsSeparatorBar1MenuItem");
    //: Puts the whole tower back on the starting peg.
    connect(addItem("ReInitializeDisksMenuItem", tr("&Re-Initialize All The Disks")), &QAction::triggered,
            this, RunCommand(&TMainForm::ReInitializeDisksMenuItemClick));

    addMenu("OptionsMenuItem", tr("&Options"));
    addCommand(TMenuCommand::SetTimeDelay, "SetTimeDelayMenuItem", tr("Set the &Time Delay..."));
    addSeparator("OptionsSeparatorBar1MenuItem");
    addCommand(TMenuCommand::SetBackgroundColor, "SetBackgroundColorMenuItem",
               tr("Set the &Background Color..."));
    addCommand(TMenuCommand::SetDisksColor, "SetDisksColorMenuItem", tr("Set the &Disks Color..."));
    addCommand(TMenuCommand::SetSpindleColor, "SetSpindleColorMenuItem", tr("Set the S&pindle Color..."));

    addMenu("HelpMenuItem", tr("&Help"));
    addCommand(TMenuCommand::HelpIntroduction, "HelpIntroductionMenuItem", tr("&Introduction..."));
    CommandItems[int(TMenuCommand::HelpIntroduction)]->setShortcut(QKeySequence(Qt::Key_F1));
    addSeparator("HelpSeparatorBar1MenuItem");
    addCommand(TMenuCommand::HelpAbout, "HelpAboutMenuItem", tr("&About the Spindrel program..."));
}

void TMainForm::AttachCommand(TMenuCommand which, std::function<void()> command)
{
    connect(CommandItems[int(which)], &QAction::triggered, this,
            [this, command = std::move(command)] { Runner.Run(command); });
}

void TMainForm::FormShow()
{
    if (!FirstShow)
        return;
    FirstShow = false;
    // The designed size is the outer one, applied again once the window
    // manager's frame is known, so that every layout works from one width.
    new TOuterSize(this, QSize(DesignedWidth, DesignedHeight), QSize(DesignedWidth, MinimumHeight));
    LayOut();
}

void TMainForm::BringToFront()
{
    // Only the minimised state is cleared: a maximised or full-screen window
    // stays so, and since its size does not change, neither does the board.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

int TMainForm::OuterWidth() const { return frameGeometry().width(); }

void TMainForm::SetOuterSize(int w, int h)
{
    resize(w - (frameGeometry().width() - width()), h - (frameGeometry().height() - height()));
}

QColor TMainForm::Colour(TBoardPart part) const { return Board->Colour(part); }

void TMainForm::SetColour(TBoardPart part, const QColor &colour) { Board->SetColour(part, colour); }

bool TMainForm::event(QEvent *event)
{
    // The status bar shows the long part of a hint, after its first "|".
    if (event->type() == QEvent::StatusTip) {
        const QString hint = static_cast<QStatusTipEvent *>(event)->tip();
        const qsizetype bar = hint.indexOf(QLatin1Char('|'));
        statusBar()->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    // The limits are on the outer size; the window's minimum size follows the
    // frame (TOuterSize), and this catches any size set past it.
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    if (frameGeometry().width() < DesignedWidth || frameGeometry().height() < MinimumHeight) {
        resize(qMax(width(), DesignedWidth - frameWidth), qMax(height(), MinimumHeight - frameHeight));
        return; // the resize comes back here with the corrected size
    }
    // The frame's arrival after the first showing keeps the outer size; only
    // a size the user gives the window is news.
    const QSize outer = frameGeometry().size();
    const bool news = isVisible() && !LaidOutSize.isEmpty() && outer != LaidOutSize;
    LayOut();
    if (isVisible())
        LaidOutSize = outer;
    if (news)
        AnnounceRestack();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Whatever runs underneath this (a move, the solver) ends at its next step.
    Runner.Close();
    Puzzle.StopRequested = true;
    QMainWindow::closeEvent(event);
}

void TMainForm::SettingsChanged()
{
    LayOut();
    if (isVisible())
        AnnounceRestack();
}

void TMainForm::LayOut()
{
    const int outerWidth = OuterWidth();
    Geometry.CalculateAreaWidths(outerWidth);
    // Resizes arrive while the window is still being built; the shapes are
    // placed once it shows.
    if (!isVisible())
        return;
    BoardLayout::PlaceControls(*Board, Geometry, Puzzle, outerWidth);
    ReInitialize();
}

void TMainForm::ReInitialize()
{
    Puzzle.Restack();
    BoardLayout::PlaceDisks(*Board, Geometry, Puzzle);
    PlayControlsChanged();
}

void TMainForm::MoveADisk(int from, int to)
{
    if (!Runner.ProcessPendingEvents() || !TPuzzle::IsValidPeg(from) || !TPuzzle::IsValidPeg(to))
        return;
    const int disk = Puzzle.GetTopDiskOnSpindle(from);
    if (disk == 0)
        return;
    TShape *shape = Board->DiskShapes[disk];
    int level = 0;
    const TDiskPath path{Board->Spindle1->y() - Geometry.LevelHeight, Geometry.DiskLeft(to, shape->width()), [&] {
                             level = Puzzle.DestinationLevel(to);
                             return Geometry.DiskTop(Board->SpindleBase->y(), level);
                         }};
    // A restack puts this disk back in the tower, which ends its move there.
    const int restacks = Puzzle.Restacks;
    if (!Animation.Carry(shape, path, Puzzle.TimeDelay, [&] { return Puzzle.Restacks != restacks; }))
        return;
    Puzzle.LandDisk(disk, to, level);
    LandedMove = {disk, from, to};
    Board->Describe(Puzzle);
}

void TMainForm::PlayControlsChanged()
{
    Board->ShowControls(TPlayControls::For(Puzzle.State));
    Board->Describe(Puzzle);
}

void TMainForm::SetMovesCaption(const std::string &caption)
{
    QLabel *label = Board->MovesDisplayLabel;
    label->setText(QString::fromStdString(caption));
    if (label->isVisible())
        label->adjustSize();
    // What moved and the count are spoken after every move of a game,
    // wherever the focus is; the count alone when a game starts.
    const TLandedMove move = std::exchange(LandedMove, {});
    if (Puzzle.IsPlayModeActive())
        Announcer->Announce(QString::fromStdString(move.Disk ? DescribeMove(move.Disk, move.From, move.To, caption)
                                                             : caption));
    Board->Describe(Puzzle);
}

void TMainForm::ShowInformation(const QString &text)
{
    if (Runner.IsClosing())
        return;
    //: Title of the message boxes that report the end of a game.
    QMessageBox box(QMessageBox::Information, tr("Information"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::ShowError(const QString &text)
{
    if (Runner.IsClosing())
        return;
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::ShowInformation(const std::string &text) { ShowInformation(QString::fromStdString(text)); }
void TMainForm::ShowError(const std::string &text) { ShowError(QString::fromStdString(text)); }

void TMainForm::ProcessPendingEvents() { Runner.ProcessPendingEvents(); }

void TMainForm::AutomaticPlayButtonClick() { Play::StartAutomaticPlay(Puzzle, *this); }
void TMainForm::ManualPlayButtonClick() { Play::StartManualPlay(Puzzle, *this); }
void TMainForm::ReInitializeDisksMenuItemClick()
{
    ReInitialize();
    AnnounceRestack();
}

void TMainForm::AnnounceRestack() { Announcer->Announce(QString::fromStdString(DescribeRestack(Puzzle))); }

void TMainForm::StopPlayButtonClick()
{
    const bool manual = Puzzle.State == TPlayState::ManualPlay;
    Play::Stop(Puzzle, *this);
    // A stopped automatic play reports itself in a box; manual play ends
    // with nothing on the screen to read.
    if (manual)
        Announcer->Announce(tr("Manual play stopped."));
}

void TMainForm::PressPegButton(int peg)
{
    const bool picking = Puzzle.AwaitingSource;
    Play::PressPegButton(Puzzle, *this, peg);
    // A first press changes nothing on the screen; say what it picked.
    if (picking && !Puzzle.AwaitingSource)
        Announcer->Announce(QString::fromStdString(DescribePick(Puzzle, peg)));
}

void TMainForm::SpeakBoard() { Announcer->Announce(QString::fromStdString(DescribeBoardOnRequest(Puzzle))); }
