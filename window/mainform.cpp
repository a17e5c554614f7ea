// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform.h"

#include <functional>

#include <QAccessible>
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
#include <QTimer>

#include "accessibility.h"
#include "animationclock.h"
#include "announcer.h"
#include "outersize.h"
#include "playcontrols.h"
#include "shape.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"
#include "windowstyle.h"

namespace {

constexpr int DesignedWidth = 636;
constexpr int DesignedHeight = 435;
constexpr int MinimumHeight = 425;

const char PegButtonHint[] =
    "Either selects source disk spindle or moves selected disk to this spindle";

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour,
                  int pointSize, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(left, top);
    return label;
}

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

TShape *MakeShape(QWidget *parent, const char *name, const QString &accessibleName, const QColor &fill,
                  const QRect &geometry)
{
    auto *shape = new TShape(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setAccessibleName(accessibleName);
    shape->SetFillColor(fill);
    shape->setGeometry(geometry);
    return shape;
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    InstallAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Towers of Hanoi Program"));
    setFont(WindowStyle::FormFont());
    CreateControls();
    CreateMenu();
    resize(DesignedWidth, DesignedHeight);
    WindowStyle::CentreOnScreen(this);
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls()
{
    Board = new QWidget(this);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setAutoFillBackground(true);
    setCentralWidget(Board);
    SetColour(TBoardPart::Background, Qt::yellow);

    // Creation order is drawing order: later controls lie over earlier ones.
    Board->setAccessibleName(QStringLiteral("Board"));
    Spindle3 = MakeShape(Board, "Spindle3", QStringLiteral("Peg 3"), Qt::black, QRect(507, 14, 10, 200));
    Spindle2 = MakeShape(Board, "Spindle2", QStringLiteral("Peg 2"), Qt::black, QRect(314, 10, 10, 200));
    Spindle1 = MakeShape(Board, "Spindle1", QStringLiteral("Peg 1"), Qt::black, QRect(121, 5, 10, 200));
    SpindleBase = MakeShape(Board, "SpindleBase", QStringLiteral("Base"), Qt::black, QRect(0, 204, 628, 10));
    StartLabel = MakeLabel(Board, "StartLabel", QStringLiteral("START"), Qt::blue, 8, 105, 221);
    StartLabel->adjustSize();
    EndLabel = MakeLabel(Board, "EndLabel", QStringLiteral("END"), Qt::blue, 8, 499, 218);
    EndLabel->adjustSize();
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        const QByteArray name = "Disk" + QByteArray::number(i);
        DiskShapes[i] = MakeShape(Board, name.constData(), QStringLiteral("Disk %1").arg(i), Qt::white,
                                  QRect(0, 0, 65, 21));
    }
    // Sized when it is first shown: its font is not needed before.
    MovesDisplayLabel = MakeLabel(Board, "MovesDisplayLabel", QStringLiteral("# moves = "), Qt::red, 10, 13, 292);
    MovesDisplayLabel->resize(75, 16);
    MovesDisplayLabel->hide();

    auto makeButton = [this](const char *name, const QString &caption, const QString &hint,
                             const QRect &geometry) {
        auto *button = new QPushButton(caption, Board);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setGeometry(geometry);
        return button;
    };
    AutomaticPlayButton = makeButton("AutomaticPlayButton", QStringLiteral("Start Automatic Play"),
                                     QStringLiteral("Plays the game for you!"), QRect(204, 285, 111, 25));
    StopAutoPlayButton = makeButton("StopAutoPlayButton", QStringLiteral("Stop Automatic Play"),
                                    QStringLiteral("Aborts automatic play"), QRect(204, 321, 111, 25));
    StopAutoPlayButton->hide();
    Button1 = makeButton("Button1", QStringLiteral("1"), QString::fromLatin1(PegButtonHint), QRect(114, 239, 25, 25));
    Button2 = makeButton("Button2", QStringLiteral("2"), QString::fromLatin1(PegButtonHint), QRect(307, 240, 25, 25));
    Button3 = makeButton("Button3", QStringLiteral("3"), QString::fromLatin1(PegButtonHint), QRect(500, 239, 25, 25));
    ManualPlayButton = makeButton(
        "ManualPlayButton", QStringLiteral("Start Manual Play"),
        QStringLiteral("Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle"),
        QRect(327, 285, 104, 25));
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setMinimumHeight(19);
    Announcer = new TAnnouncer(StatusBar);
    StopManualPlayButton = makeButton("StopManualPlayButton", QStringLiteral("Stop Manual Play"),
                                      QStringLiteral("Aborts manual play"), QRect(327, 321, 104, 25));
    StopManualPlayButton->hide();

    auto *enterPresses = new TEnterPresses(this);
    for (QPushButton *button : {AutomaticPlayButton, StopAutoPlayButton, Button1, Button2, Button3, ManualPlayButton,
                                StopManualPlayButton})
        button->installEventFilter(enterPresses);

    // The peg buttons answer their digits, on the main row and the keypad,
    // wherever the focus is in the window; Escape stops a play mode.
    QPushButton *pegButtons[] = {Button1, Button2, Button3};
    for (int k = 0; k < PegCount; ++k) {
        QPushButton *button = pegButtons[k];
        for (const QKeySequence &keys : {QKeySequence(Qt::Key_1 + k), QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + k))})
            connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (StopAutoPlayButton->isVisible())
            StopAutoPlayButton->click();
        else if (StopManualPlayButton->isVisible())
            StopManualPlayButton->click();
    });

    const std::pair<QPushButton *, void (TMainForm::*)()> commands[] = {
        {AutomaticPlayButton, &TMainForm::AutomaticPlayButtonClick},
        {StopAutoPlayButton, &TMainForm::StopAutoPlayButtonClick},
        {ManualPlayButton, &TMainForm::ManualPlayButtonClick},
        {StopManualPlayButton, &TMainForm::StopManualPlayButtonClick},
        {Button1, &TMainForm::Button1Click},
        {Button2, &TMainForm::Button2Click},
        {Button3, &TMainForm::Button3Click}};
    for (const auto &[button, command] : commands)
        connect(button, &QPushButton::clicked, this, RunCommand(command));
}

std::function<void()> TMainForm::RunCommand(void (TMainForm::*command)())
{
    return [this, command] { Runner.Run([this, command] { (this->*command)(); }); };
}

void TMainForm::CreateMenu()
{
    // A command of the window's own, or none yet: attached later.
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                          void (TMainForm::*command)() = nullptr) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // The caption without its access-letter marker, for screen readers.
        action->setIconText(QString(caption).remove(QLatin1Char('&')));
        if (command)
            connect(action, &QAction::triggered, this, RunCommand(command));
        return action;
    };
    auto addSeparator = [](QMenu *menu, const char *name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    auto addMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    PegsMenuItem = addMenu("PegsMenuItem", QStringLiteral("&Pegs"));
    SetStartPegMenuItem = addItem(PegsMenuItem, "SetStartPegMenuItem", QStringLiteral("Set the &Starting Peg..."));
    SetEndPegMenuItem = addItem(PegsMenuItem, "SetEndPegMenuItem", QStringLiteral("Set the &Ending Peg..."));
    SetNumberOfDisksMenuItem = addItem(PegsMenuItem, "SetNumberOfDisksMenuItem",
                                       QStringLiteral("Set the &Number of Disks..."));
    addSeparator(PegsMenuItem, "PegsSeparatorBar1MenuItem");
    ReInitializeDisksMenuItem = addItem(PegsMenuItem, "ReInitializeDisksMenuItem",
                                        QStringLiteral("&Re-Initialize All The Disks"),
                                        &TMainForm::ReInitializeDisksMenuItemClick);

    OptionsMenuItem = addMenu("OptionsMenuItem", QStringLiteral("&Options"));
    SetTimeDelayMenuItem = addItem(OptionsMenuItem, "SetTimeDelayMenuItem", QStringLiteral("Set the &Time Delay..."));
    addSeparator(OptionsMenuItem, "OptionsSeparatorBar1MenuItem");
    SetBackgroundColorMenuItem = addItem(OptionsMenuItem, "SetBackgroundColorMenuItem",
                                         QStringLiteral("Set the &Background Color..."));
    SetDisksColorMenuItem = addItem(OptionsMenuItem, "SetDisksColorMenuItem",
                                    QStringLiteral("Set the &Disks Color..."));
    SetSpindleColorMenuItem = addItem(OptionsMenuItem, "SetSpindleColorMenuItem",
                                      QStringLiteral("Set the S&pindle Color..."));

    HelpMenuItem = addMenu("HelpMenuItem", QStringLiteral("&Help"));
    HelpIntroductionMenuItem = addItem(HelpMenuItem, "HelpIntroductionMenuItem", QStringLiteral("&Introduction..."));
    HelpIntroductionMenuItem->setShortcut(QKeySequence(Qt::Key_F1));
    addSeparator(HelpMenuItem, "HelpSeparatorBar1MenuItem");
    HelpAboutMenuItem = addItem(HelpMenuItem, "HelpAboutMenuItem", QStringLiteral("&About the Spindrel program..."));
}

void TMainForm::AttachCommand(TMenuCommand which, std::function<void()> command)
{
    QAction *const actions[] = {SetStartPegMenuItem,        SetEndPegMenuItem,     SetNumberOfDisksMenuItem,
                                SetTimeDelayMenuItem,       SetBackgroundColorMenuItem, SetDisksColorMenuItem,
                                SetSpindleColorMenuItem,    HelpIntroductionMenuItem,   HelpAboutMenuItem};
    connect(actions[int(which)], &QAction::triggered, this,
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
    CalculateDiskSizesAndPositions();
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

QColor TMainForm::Colour(TBoardPart part) const
{
    switch (part) {
    case TBoardPart::Background:
        return Board->palette().color(QPalette::Window);
    case TBoardPart::Disks:
        return DiskShapes[1]->FillColor();
    case TBoardPart::Spindles:
        return Spindle1->FillColor();
    }
    return {};
}

void TMainForm::SetColour(TBoardPart part, const QColor &colour)
{
    switch (part) {
    case TBoardPart::Background: {
        QPalette palette = Board->palette();
        palette.setColor(QPalette::Window, colour);
        Board->setPalette(palette);
        break;
    }
    case TBoardPart::Disks:
        // Hidden disks too, so they come back in the same colour.
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            DiskShapes[i]->SetFillColor(colour);
        break;
    case TBoardPart::Spindles:
        for (TShape *shape : {Spindle1, Spindle2, Spindle3, SpindleBase})
            shape->SetFillColor(colour);
        break;
    }
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        StatusBarUpdate(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::StatusBarUpdate(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    StatusBar->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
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
    CalculateDiskSizesAndPositions();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Whatever runs underneath this (a move, the solver) ends at its next step.
    Runner.Close();
    Puzzle.StopRequested = true;
    QMainWindow::closeEvent(event);
}

void TMainForm::PlayControlsChanged()
{
    const TPlayControls controls = TPlayControls::For(Puzzle.State);
    QPushButton *const buttons[] = {AutomaticPlayButton, StopAutoPlayButton, ManualPlayButton, StopManualPlayButton};
    const bool shown[] = {controls.AutomaticPlayShown, controls.StopAutoPlayShown, controls.ManualPlayShown,
                          controls.StopManualPlayShown};

    // The new buttons show first and take the focus from a button about to
    // hide, which would otherwise hand it on down the chain to a peg button.
    for (int i = 0; i < 4; ++i)
        if (shown[i])
            buttons[i]->show();
    QWidget *focus = focusWidget();
    for (int i = 0; i < 4; ++i) {
        if (focus != buttons[i] || shown[i])
            continue;
        const bool automatic = i < 2;
        QPushButton *next = controls.StopAutoPlayShown     ? StopAutoPlayButton
                            : controls.StopManualPlayShown ? StopManualPlayButton
                            : automatic && controls.AutomaticPlayShown ? AutomaticPlayButton
                            : controls.ManualPlayShown     ? ManualPlayButton
                                                           : nullptr;
        if (next)
            next->setFocus(Qt::OtherFocusReason);
    }
    for (int i = 0; i < 4; ++i)
        if (!shown[i])
            buttons[i]->hide();

    if (controls.MovesShown && !MovesDisplayLabel->isVisible())
        MovesDisplayLabel->adjustSize();
    MovesDisplayLabel->setVisible(controls.MovesShown);
    UpdateAccessibleDescriptions();
}

void TMainForm::UpdateAccessibleDescriptions()
{
    // Qt announces every setting, changed or not; a screen reader would
    // repeat itself.
    auto describe = [](QWidget *widget, const QString &description) {
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    };
    describe(Board, QString::fromStdString(DescribeBoard(Puzzle)));
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        describe(DiskShapes[i], QString::fromStdString(DescribeDisk(Puzzle, i)));

    // In a game the count goes with the buttons a player has the focus on,
    // so that a screen reader says it after every move; in manual play the
    // peg buttons also say what their next press does.
    const bool playing = Puzzle.IsPlayModeActive();
    const QString count = playing ? MovesDisplayLabel->text() : QString();
    const bool manual = Puzzle.State == TPlayState::ManualPlay;
    QPushButton *pegs[] = {Button1, Button2, Button3};
    for (int k = 1; k <= PegCount; ++k) {
        QString description;
        if (manual)
            description = Puzzle.AwaitingSource ? QStringLiteral("Next press picks the peg to take a disk from")
                                                : QStringLiteral("Next press moves the top disk of peg %1 here")
                                                      .arg(Puzzle.SourcePeg);
        if (playing)
            description = (description.isEmpty() ? pegs[k - 1]->toolTip() : description) + QStringLiteral("; ") + count;
        describe(pegs[k - 1], description);
    }
    for (QPushButton *stop : {StopAutoPlayButton, StopManualPlayButton})
        describe(stop, playing ? stop->toolTip() + QStringLiteral("; ") + count : QString());
}

void TMainForm::SetMovesCaption(const std::string &caption)
{
    MovesDisplayLabel->setText(QString::fromStdString(caption));
    if (MovesDisplayLabel->isVisible())
        MovesDisplayLabel->adjustSize();
    // The count is spoken after every move of a game, wherever the focus is.
    if (Puzzle.IsPlayModeActive())
        Announcer->Announce(MovesDisplayLabel->text());
    UpdateAccessibleDescriptions();
}

void TMainForm::ShowInformation(const QString &text)
{
    if (Runner.IsClosing())
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::ShowError(const QString &text)
{
    if (Runner.IsClosing())
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::ShowInformation(const std::string &text) { ShowInformation(QString::fromStdString(text)); }
void TMainForm::ShowError(const std::string &text) { ShowError(QString::fromStdString(text)); }

void TMainForm::ProcessPendingEvents() { Runner.ProcessPendingEvents(); }

void TMainForm::AutomaticPlayButtonClick() { Play::StartAutomaticPlay(Puzzle, *this); }
void TMainForm::StopAutoPlayButtonClick() { Play::Stop(Puzzle, *this); }
void TMainForm::ManualPlayButtonClick() { Play::StartManualPlay(Puzzle, *this); }
void TMainForm::StopManualPlayButtonClick() { Play::Stop(Puzzle, *this); }
void TMainForm::PressPegButton(int peg)
{
    Play::PressPegButton(Puzzle, *this, peg);
    // A first press changes nothing on the screen, but what the next one does.
    UpdateAccessibleDescriptions();
}

void TMainForm::Button1Click() { PressPegButton(1); }
void TMainForm::Button2Click() { PressPegButton(2); }
void TMainForm::Button3Click() { PressPegButton(3); }

