// SPDX-License-Identifier: GPL-3.0-or-later
#include "selectacolorform.h"

#include <QPushButton>

#include "colorgrid.h"
#include "window/outersize.h"
#include "window/windowstyle.h"

TSelectAColorForm::TSelectAColorForm(QWidget *parent)
    : QDialog(parent)
{
    WindowStyle::SetUpDialog(this, QStringLiteral("SelectAColorForm"), tr("Select A Color"),
                             QSize(211, 196));

    TheColorGrid = new TColorGrid(this);
    TheColorGrid->setObjectName(QStringLiteral("TheColorGrid"));
    TheColorGrid->setGeometry(51, 10, 100, 100);
    TheColorGrid->SetForegroundIndex(1);

    OKButton = new QPushButton(tr("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(64, 121, 75, 25);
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
