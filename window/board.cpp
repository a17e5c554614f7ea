// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

#include "captionfit.h"
#include "framepacer.h"
#include "playcontrols.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"
#include "shape.h"
#include "storescroll.h"

namespace {

// Whether two rectangles share a pixel: QRect::intersects, inline, since the
// board asks it of every part and control at every step of a flight.
inline bool Meet(const QRect &a, const QRect &b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
           && b.top() <= a.bottom();
}

// The designed places of the play buttons, two to a row.
struct TButtonRow {
    QRect Left, Right;
};
constexpr TButtonRow StartRow{{204, 285, 111, 25}, {327, 285, 104, 25}};
constexpr TButtonRow StopRow{{204, 321, 111, 25}, {327, 321, 104, 25}};

//: Tooltip of each of the peg buttons 1, 2 and 3 under the pegs.
const char PegButtonHint[] =
    QT_TRANSLATE_NOOP("TBoard", "Either selects source disk spindle or moves selected disk to this spindle");

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour,
                  int pointSize, QPoint position)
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
    label->move(position);
    return label;
}

TShape *MakeShape(QWidget *parent, const char *name, const QString &accessibleName, const QColor &fill,
                  const QRect &geometry)
{
    auto *shape = new TShape(parent, accessibleName);
    shape->setObjectName(QString::fromLatin1(name));
    shape->SetFillColor(fill);
    shape->SetRect(geometry);
    shape->SetShown(true);
    return shape;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setGeometry(geometry);
    return button;
}

// Qt announces every setting, changed or not; a screen reader would repeat
// itself.
void SetDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

TBoard::TBoard(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Board"));
    //: What a screen reader calls the playing area: the pegs, their base and the disks.
    //: The game board, not a plank or a committee.
    setAccessibleName(tr("Board"));
    setAutoFillBackground(true);
    // The board fills its own background in its paint event: one painter per
    // repaint instead of two, which a flight at full speed does every step.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Pacer = new TFramePacer(*this, [this] { MarkHeldMoves(); });
    SetColour(TBoardPart::Background, Qt::yellow);

    Spindle3 = MakeShape(this, "Spindle3", tr("Peg 3"), Qt::black, QRect(507, 14, 10, 200));
    Spindle2 = MakeShape(this, "Spindle2", tr("Peg 2"), Qt::black, QRect(314, 10, 10, 200));
    Spindle1 = MakeShape(this, "Spindle1", tr("Peg 1"), Qt::black, QRect(121, 5, 10, 200));
    //: What a screen reader calls the bar the three pegs stand on.
    SpindleBase = MakeShape(this, "SpindleBase", tr("Base"), Qt::black, QRect(0, 204, 628, 10));
    //: Written in capitals under the starting peg, in a small font: keep it about as short as the
    //: English (at most about 8 letters).
    StartLabel = MakeLabel(this, "StartLabel", tr("START"), Qt::blue, 8, {105, 221});
    StartLabel->adjustSize();
    //: Written in capitals under the ending peg, in a small font: keep it about as short as the
    //: English (at most about 8 letters).
    EndLabel = MakeLabel(this, "EndLabel", tr("END"), Qt::blue, 8, {499, 218});
    EndLabel->adjustSize();
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        const QByteArray name = "Disk" + QByteArray::number(i);
        DiskShapes[i] = MakeShape(this, name.constData(), tr("Disk %1").arg(i), Qt::white,
                                  QRect(0, 0, 65, 21));
    }
    // Sized when it is first shown: its font is not needed before.
    MovesDisplayLabel = MakeLabel(this, "MovesDisplayLabel", QString::fromStdString(Play::MovesCaption(std::string())),
                                  Qt::red, 10, {13, 292});
    MovesDisplayLabel->resize(75, 16);
    MovesDisplayLabel->hide();
    FewestMovesLabel = MakeLabel(this, "FewestMovesLabel",
                                 QString::fromStdString(Play::FewestMovesCaption(MaxNumberOfDisks)), Qt::red, 8,
                                 {13, 310});
    FewestMovesLabel->adjustSize();
    FewestMovesLabel->hide();
    // The time of a manual game under the fewest moves; its caption is the
    // game clock's (TGameClock).
    TimeLabel = MakeLabel(this, "TimeLabel", QString(), Qt::red, 8, {13, 326});
    TimeLabel->hide();
    // A won game's verdict under its count, until the next play starts.
    VerdictLabel = MakeLabel(this, "VerdictLabel", QString(), Qt::red, 8, {13, 342});
    VerdictLabel->hide();

    //: A button 145 pixels wide: keep it short. The computer then solves the puzzle.
    AutomaticPlayButton = MakeButton(this, "AutomaticPlayButton", tr("Start Automatic Play"),
                                     //: Tooltip of the button that lets the computer solve the puzzle.
                                     tr("Plays the game for you!"), StartRow.Left);
    StopAutoPlayButton = MakeButton(this, "StopAutoPlayButton", tr("Stop Automatic Play"),
                                    tr("Aborts automatic play"), StopRow.Left);
    StopAutoPlayButton->hide();
    const QString pegHint = tr(PegButtonHint);
    Button1 = MakeButton(this, "Button1", QStringLiteral("1"), pegHint, QRect(114, 239, 25, 25));
    Button2 = MakeButton(this, "Button2", QStringLiteral("2"), pegHint, QRect(307, 240, 25, 25));
    Button3 = MakeButton(this, "Button3", QStringLiteral("3"), pegHint, QRect(500, 239, 25, 25));
    ManualPlayButton = MakeButton(
        //: A button 145 pixels wide: keep it short. The player then moves the disks.
        this, "ManualPlayButton", tr("Start Manual Play"),
        tr("Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle"),
        StartRow.Right);
    StopManualPlayButton = MakeButton(this, "StopManualPlayButton", tr("Stop Manual Play"),
                                      tr("Aborts manual play"), StopRow.Right);
    StopManualPlayButton->hide();
    FitCaptions();
    Controls = {StartLabel, EndLabel, MovesDisplayLabel, FewestMovesLabel, TimeLabel, VerdictLabel, AutomaticPlayButton, StopAutoPlayButton,
                Button1, Button2, Button3, ManualPlayButton, StopManualPlayButton};
}

void TBoard::paintEvent(QPaintEvent *event)
{
    // The labels and buttons are painted after, over the parts.
    QPainter painter(this);
    for (const QRect &area : event->region())
        painter.fillRect(area, BackgroundColour);
    PaintParts(painter, event->rect());
}

void TBoard::PaintParts(QPainter &painter, const QRect &dirty)
{
    PaintedRatio = painter.device()->devicePixelRatioF();
    const qreal devicePixel = 1.0 / PaintedRatio;
    auto paint = [&](const TShape *shape) {
        if (shape->IsShown() && Meet(shape->Rect(), dirty))
            shape->Paint(painter, devicePixel);
    };
    for (const TShape *shape : {Spindle3, Spindle2, Spindle1, SpindleBase})
        paint(shape);
    const int top = Raised && RestsOnADisk(Raised, {DiskShapes[Raised]->Rect()}) ? 0 : Raised;
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        if (i != top)
            paint(DiskShapes[i]);
    if (top)
        paint(DiskShapes[top]);
}

bool TBoard::RestsOnADisk(int disk, std::initializer_list<QRect> areas) const
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        if (i == disk || !DiskShapes[i]->IsShown())
            continue;
        const QRect below = DiskShapes[i]->Rect();
        for (const QRect &area : areas)
            if (below.top() == area.bottom() && below.left() <= area.left() && below.right() >= area.right())
                return true;
    }
    return false;
}

void TBoard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitCaptions();
    // The background is one colour in every colour group (SetColour), so
    // the paint need not ask the palette which group is current.
    if (event->type() == QEvent::PaletteChange)
        BackgroundColour = palette().color(QPalette::Active, backgroundRole());
}

namespace {

void FitRow(QPushButton *left, QPushButton *right, const TButtonRow &row)
{
    QRect a = CaptionFit::Grown(left, row.Left);
    QRect b = CaptionFit::Grown(right, row.Right);
    const int gap = row.Right.left() - row.Left.right() - 1;
    if (a.right() + gap >= b.left()) {
        const int centre = (row.Left.left() + row.Right.right() + 1) / 2;
        const int left0 = centre - (a.width() + gap + b.width()) / 2;
        a.moveLeft(left0);
        b.moveLeft(left0 + a.width() + gap);
    }
    left->setGeometry(a);
    right->setGeometry(b);
}

} // namespace

void TBoard::FitCaptions()
{
    FitRow(AutomaticPlayButton, ManualPlayButton, StartRow);
    FitRow(StopAutoPlayButton, StopManualPlayButton, StopRow);
}

QColor TBoard::Colour(TBoardPart part) const
{
    switch (part) {
    case TBoardPart::Background:
        return palette().color(QPalette::Window);
    case TBoardPart::Disks:
        return DiskColour;
    case TBoardPart::Spindles:
        return SpindleColour;
    }
    return {};
}

void TBoard::SetColour(TBoardPart part, const QColor &colour)
{
    switch (part) {
    case TBoardPart::Background: {
        QPalette background = palette();
        background.setColor(QPalette::Window, colour);
        setPalette(background);
        break;
    }
    case TBoardPart::Disks:
        DiskColour = colour;
        ShowLooks();
        break;
    case TBoardPart::Spindles:
        SpindleColour = colour;
        ShowLooks();
        break;
    }
}

void TBoard::ShowLooks()
{
    // Hidden disks too, so they come back in the board's colours.
    const QColor plain(Qt::black);
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        TShape *disk = DiskShapes[i];
        disk->SetFillColor(DiskColour);
        if (i == CurrentMarks.PickedDisk)
            disk->SetPen(palette().color(QPalette::Highlight), MarkWidth);
        else if (i == CurrentMarks.HintDisk)
            disk->SetPen(HintColour(), MarkWidth);
        else
            disk->SetPen(plain);
    }
    const std::array<TShape *, PegCount> spindles{Spindle1, Spindle2, Spindle3};
    for (int k = 1; k <= PegCount; ++k)
        spindles[k - 1]->SetFillColor(k == CurrentMarks.HintPeg ? HintColour() : SpindleColour);
    SpindleBase->SetFillColor(SpindleColour);
}

void TBoard::ShowControls(const TPlayControls &controls)
{
    QPushButton *const buttons[] = {AutomaticPlayButton, StopAutoPlayButton, ManualPlayButton, StopManualPlayButton};
    const bool shown[] = {controls.AutomaticPlayShown, controls.StopAutoPlayShown, controls.ManualPlayShown,
                          controls.StopManualPlayShown};

    // The new buttons show first and take the focus from a button about to
    // hide, which would otherwise hand it on down the chain to a peg button:
    // a stop button if one shows, else the start button of the same kind of
    // play, else Start Manual Play.
    for (int i = 0; i < 4; ++i)
        if (shown[i])
            buttons[i]->show();
    QWidget *focus = window()->focusWidget();
    if (FocusHeir && FocusHeir->isVisible() && focus == StrayFocus)
        FocusHeir->setFocus(Qt::OtherFocusReason);
    FocusHeir = nullptr;
    QPushButton *heir = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (focus != buttons[i] || shown[i])
            continue;
        const bool automatic = i < 2;
        const int preference[] = {1, 3, automatic ? 0 : 2, 2};
        heir = automatic ? AutomaticPlayButton : ManualPlayButton;
        for (int next : preference) {
            if (shown[next]) {
                buttons[next]->setFocus(Qt::OtherFocusReason);
                heir = nullptr;
                break;
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        if (!shown[i])
            buttons[i]->hide();
    if (heir) {
        FocusHeir = heir;
        StrayFocus = window()->focusWidget();
    }

    if (controls.MovesShown && !MovesDisplayLabel->isVisible())
        MovesDisplayLabel->adjustSize();
    MovesDisplayLabel->setVisible(controls.MovesShown);
    FewestMovesLabel->setVisible(controls.MovesShown);
    TimeLabel->setVisible(controls.ClockShown);
    VerdictLabel->setVisible(controls.VerdictShown);
}

void TBoard::Describe(const TPuzzle &puzzle, bool disks)
{
    // Only controls that never have the focus change their descriptions: a
    // focused one's change reaches a screen reader as the object rather than
    // its text. What must be heard is announced (TAnnouncer) instead.
    SetDescription(this, QString::fromStdString(DescribeBoard(puzzle)));
    for (int i = 1; disks && i <= MaxNumberOfDisks; ++i)
        DiskShapes[i]->SetDescription(QString::fromStdString(DescribeDisk(puzzle, i)));
    // The counter's caption is read aloud badly ("hash moves equals"); its
    // name says the count in words. With a name of its own, the label no
    // longer announces each new caption as a new name.
    const QString count = QString::fromStdString(DescribeCount(CountShown));
    if (MovesDisplayLabel->accessibleName() != count)
        MovesDisplayLabel->setAccessibleName(count);
}

int TBoard::SpindleTop() const { return Spindle1->Rect().y(); }

int TBoard::BaseTop() const { return SpindleBase->Rect().y(); }

int TBoard::BaseBottom() const { return SpindleBase->Rect().bottom() + 1; }

QRect TBoard::DiskRect(int disk) const { return DiskShapes[disk]->Rect(); }

void TBoard::MoveDisk(int disk, QPoint topLeft)
{
    TShape *shape = DiskShapes[disk];
    const QRect from = shape->Rect();
    const QRect to(topLeft, from.size());
    if (TFramePacer::Paced() && !Pacer->FrameNow()) {
        HoldMove(disk, to);
        return;
    }
    if (Raised == disk && CarriesItsPixels(disk, to)) {
        // Its pixels are the disk's alone: they are moved in the window's
        // own store, and only the strip it uncovers is painted. A step along
        // one axis, as a flight's always is, does so at once; a repaint
        // still queued is done first, with the disk where it stood.
        const QPoint delta = to.topLeft() - from.topLeft();
        const bool inStore = (delta.x() == 0) != (delta.y() == 0) && StoreScroll::Ready(*this);
        shape->SetRectMoved(to);
        auto paintStrip = [this](QPainter &painter, const QRect &strip) {
            painter.fillRect(strip, BackgroundColour);
            PaintParts(painter, strip);
        };
        if (!inStore || !StoreScroll::Scroll(*this, from, delta, paintStrip))
            scroll(delta.x(), delta.y(), from.united(to));
        return;
    }
    if (Raised != disk) {
        const int was = Raised;
        Raised = disk;
        if (was && DiskShapes[was]->IsShown())
            update(DiskShapes[was]->Rect());
        if (shape->IsShown())
            update(from);
    }
    shape->SetRect(to);
}

void TBoard::HoldMove(int disk, const QRect &to)
{
    TShape *shape = DiskShapes[disk];
    const QRect from = shape->Rect();
    if (Raised != disk) {
        const int was = Raised;
        Raised = disk;
        if (was && DiskShapes[was]->IsShown())
            update(DiskShapes[was]->Rect());
    }
    // Steps between two frames are never seen: only the place last shown
    // and the place at the frame are repainted, whatever lies between.
    if (!Held[disk]) {
        Held[disk] = true;
        if (shape->IsShown())
            update(from);
        Pacer->Hold();
    }
    shape->SetRectMoved(to);
}

void TBoard::MarkHeldMoves()
{
    for (int i = 1; Held.any() && i <= MaxNumberOfDisks; ++i) {
        if (!Held[i])
            continue;
        Held[i] = false;
        if (DiskShapes[i]->IsShown())
            update(DiskShapes[i]->Rect());
    }
}

bool TBoard::CarriesItsPixels(int disk, const QRect &to) const
{
    const TShape *shape = DiskShapes[disk];
    const QRect from = shape->Rect();
    if (!shape->IsShown() || !Meet(from, to) || RestsOnADisk(disk, {from, to}))
        return false;
    // A step of 5 logical pixels is a whole number of device pixels only
    // at a whole scale. The scale is the last paint's: when it changes, the
    // whole window is repainted anyway.
    if (PaintedRatio < 1 || PaintedRatio != qreal(int(PaintedRatio)))
        return false;
    // The labels and buttons lie over the board's painting.
    const QRect swept = from.united(to);
    for (const QWidget *control : Controls)
        if (!control->isHidden() && Meet(control->geometry(), swept))
            return false;
    return true;
}

void TBoard::ShowMarks(const TBoardMarks &marks)
{
    if (marks == CurrentMarks)
        return;
    CurrentMarks = marks;
    ShowLooks();
}
