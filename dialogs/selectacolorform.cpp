// SPDX-License-Identifier: GPL-3.0-or-later
#include "selectacolorform.h"

#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

#include "colorgrid.h"
#include "window/announcer.h"
#include "window/captionfit.h"
#include "window/outersize.h"
#include "window/windowstyle.h"

// Lays out the colour grid and its button, runs them as a modal box and reads the answer from the
// grid after closing. What the grid says passes through Announce to an announcer that showEvent
// makes and hideEvent destroys; outside that span messages are dropped. Execute without an index
// starts from whatever the grid holds.
TSelectAColorForm::TSelectAColorForm(QWidget *parent)
    : QDialog(parent)
{
    WindowStyle::SetUpDialog(this, QStringLiteral("SelectAColorForm"), tr("Select A Color"),
                             QSize(211, 196));

    TheColorGrid = new TColorGrid(this);
    TheColorGrid->setObjectName(QStringLiteral("TheColorGrid"));
    TheColorGrid->setGeometry(51, 10, 100, 100);
    TheColorGrid->SetForegroundIndex(1);
    connect(TheColorGrid, &TColorGrid::Spoken, this, &TSelectAColorForm::Announce);

    OKButton = new QPushButton(tr("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(CaptionFit::Grown(OKButton, QRect(64, 121, 75, 25)));
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    WindowStyle::CentreOnScreen(this);
}

QColor TSelectAColorForm::Execute(int preselectedIndex)
{
    TheColorGrid->SetForegroundIndex(preselectedIndex);
    return Execute();
}

QColor TSelectAColorForm::Execute()
{
    TheColorGrid->setFocus();
    exec(); // the result does not matter: closing the box also takes the pick
    return GridColors[TheColorGrid->ForegroundIndex()];
}

void TSelectAColorForm::showEvent(QShowEvent *event)
{
    // A show event can come again without a hide event between, as when a minimised window is
    // restored; the test keeps the one announcer.
    if (!Announcer) {
        QStatusBar *bar = nullptr;
        // statusBar() creates a bar when the main window has none, so `bar` is set on both
        // branches.
        if (auto *owner = qobject_cast<QMainWindow *>(parentWidget())) {
            bar = owner->statusBar();
        } else {
            bar = OwnStatusBar = new QStatusBar(this);
            bar->setSizeGripEnabled(false);
            bar->setGeometry(0, 0, 0, 0);
            bar->show();
        }
        Announcer = new TAnnouncer(bar);
        Announcer->show();
    }
    QDialog::showEvent(event);
}

void TSelectAColorForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The announcer goes before the bar it was given. Both pointers are QPointers and turn null
    // here, which lets the next showEvent build afresh.
    delete Announcer;
    delete OwnStatusBar;
}

void TSelectAColorForm::Announce(const QString &message)
{
    if (Announcer && !message.isEmpty())
        Announcer->Announce(message);
}
