// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "accessibility.h"
#include "announcer.h"
#include "board.h"
#include "boardlayout.h"
#include "boardpointer.h"
#include "boardpresenter.h"
#include "outersize.h"
#include "puzzle/scramble.h"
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

// Tells of every key pressed anew, not repeated by holding it down: a
// refusal said once is said again after one.
class TNewKeys : public QObject {
public:
    TNewKeys(QObject *parent, std::function<void()> onKey) : QObject(parent), OnKey(std::move(onKey)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A shortcut's key reaches the window only as its override request.
        if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
            && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            OnKey();
        return false;
    }

private:
    std::function<void()> OnKey;
};

} // namespace

namespace {

std::function<int()> ScrambleDraw;

} // namespace

void TMainForm::SetScrambleDraw(std::function<int()> draw) { ScrambleDraw = std::move(draw); }

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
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
    BoardPresenter = std::make_unique<TBoardPresenter>(*Board, Puzzle, Geometry, Runner, *Announcer, *this,
                                                       [this] { emit DiskStepped(); });
    BoardPresenter->SetStatusLine([this](const QString &text) { statusBar()->showMessage(text); });
    // The number of a scrambled tower stays in the status bar while its game
    // is shown, beside whatever else the bar says.
    auto *scramble = new QLabel(statusBar());
    scramble->setObjectName(QStringLiteral("ScrambleLabel"));
    statusBar()->addPermanentWidget(scramble);
    scramble->hide();
    BoardPresenter->SetScrambleLine([scramble](const QString &text) {
        scramble->setText(text);
        scramble->setVisible(!text.isEmpty());
    });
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
        connect(button, &QPushButton::clicked, this,
                [this, k] { Runner.Run([this, k] { BoardPresenter->PressPeg(k + 1); }); });
    }
    // B says where every disk is, at any time.
    connect(new QShortcut(QKeySequence(Qt::Key_B), this), &QShortcut::activated, this, RunBoardCommand(&TBoardPresenter::SpeakBoard));
    // Escape takes back a pick, then stops a play mode.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            RunBoardCommand(&TBoardPresenter::Escape));

    qApp->installEventFilter(new TNewKeys(this, [this] { BoardPresenter->KeyPressed(); }));

    // Presses and drags on the board itself.
    new TBoardPointer(*Board, Geometry, Runner, *BoardPresenter);

    connect(Board->AutomaticPlayButton, &QPushButton::clicked, this, RunBoardCommand(&TBoardPresenter::StartAutomaticPlay));
    connect(Board->ManualPlayButton, &QPushButton::clicked, this, RunBoardCommand(&TBoardPresenter::StartManualPlay));
    for (QPushButton *stop : {Board->StopAutoPlayButton, Board->StopManualPlayButton})
        connect(stop, &QPushButton::clicked, this, RunBoardCommand(&TBoardPresenter::StopPlay));
}

std::function<void()> TMainForm::RunBoardCommand(void (TBoardPresenter::*command)())
{
    return [this, command] { Runner.Run([this, command] { (BoardPresenter.get()->*command)(); }); };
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
            this, RunBoardCommand(&TBoardPresenter::ReInitializeAnnounced));
    addSeparator("PegsSeparatorBar2MenuItem");
    // Plain letters, as B is: the window has nothing to type into.
    //: Marks and speaks the best next move of the player's game. Its key is H, whatever the language.
    QAction *next = addItem("NextBestMoveMenuItem", tr("&Hint: the Next Best Move"));
    next->setShortcut(QKeySequence(Qt::Key_H));
    connect(next, &QAction::triggered, this, RunBoardCommand(&TBoardPresenter::ShowNextMove));
    //: The computer finishes the player's game in the fewest moves. Its key is F, whatever the language.
    QAction *finish = addItem("FinishFromHereMenuItem", tr("&Finish From Here"));
    finish->setShortcut(QKeySequence(Qt::Key_F));
    connect(finish, &QAction::triggered, this, RunBoardCommand(&TBoardPresenter::FinishFromHere));
    //: Carries the last move of the player's game back. Its keys are Ctrl+Z and U, whatever the
    //: language.
    QAction *takeBack = addItem("TakeBackMenuItem", tr("&Take Back the Last Move"));
    takeBack->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_U)});
    connect(takeBack, &QAction::triggered, this, RunBoardCommand(&TBoardPresenter::TakeBackMove));
    //: Makes the last move taken back again. Its key is Ctrl+Shift+Z, whatever the language.
    QAction *redo = addItem("RedoMenuItem", tr("Re&do"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(redo, &QAction::triggered, this, RunBoardCommand(&TBoardPresenter::RedoMove));
    addSeparator("PegsSeparatorBar3MenuItem");
    //: Puts the disks on the pegs at random and starts manual play from there.
    connect(addItem("ScrambledTowerMenuItem", tr("Start From a S&crambled Tower")), &QAction::triggered, this,
            [this] {
                Runner.Run([this] {
                    StartScrambledPlay(ScrambleDraw ? ScrambleDraw()
                                                    : int(QRandomGenerator::global()->bounded(
                                                          Scramble::MinNumber, Scramble::MaxNumber + 1)));
                });
            });
    //: Asks for the number of a scrambled tower (shown in the status bar) and starts from it.
    addCommand(TMenuCommand::ScrambleNumber, "ScrambleNumberMenuItem", tr("Scra&mble Number..."));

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
    // Once the board is laid out, a new size only moves things: the game
    // goes on where it stands.
    if (FirstShow)
        LayOut();
    else
        ReLayOut();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Whatever runs underneath this (a move, the solver) ends at its next step.
    Runner.Close();
    Puzzle.EndPlay(TPlayEnd::Closing);
    QMainWindow::closeEvent(event);
}

void TMainForm::SettingsChanged()
{
    LayOut();
    if (isVisible())
        BoardPresenter->AnnounceRestack();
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
    BoardPresenter->ReInitialize();
}

void TMainForm::ReLayOut()
{
    const TBoardGeometry old = Geometry;
    const int outerWidth = OuterWidth();
    Geometry.CalculateAreaWidths(outerWidth);
    BoardLayout::PlaceControls(*Board, Geometry, Puzzle, outerWidth);
    BoardPresenter->Relaid(old);
}

void TMainForm::ShowError(const QString &text) { BoardPresenter->ShowError(text); }

void TMainForm::StartScrambledPlay(int number)
{
    LastScramble = number;
    BoardPresenter->StartScrambledPlay(number);
}
