// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include "fileversion.h"
#include "programdirectory.h"
#include "window/outersize.h"
#include "window/windowstyle.h"

namespace {

constexpr int VersionLine = 3;

// Line 3 is filled in with the version when the dialog is created.
const char *const AboutLines[] = {
    "",
    "Spindrel Program",
    "",
    "Version",
    "",
    SPINDREL_DESCRIPTION,
    "",
    "Copyright (C) " SPINDREL_COPYRIGHT,
    "",
    "The SPINDREL program was written by:",
    "",
    "The Spindrel developers",
    "as free software for the Linux desktop,",
    "licensed GPL-3.0-or-later, in C++20",
    "with the Qt 6 Widgets toolkit",
    "and CMake",
    "",
    "Questions, ideas and bug reports:",
    "please use the project's issue tracker",
    "",
    "The latest version of this program may be found at",
    "the Spindrel source repository",
    "",
    "Developed with GCC, Qt 6 and CMake on Debian",
};

} // namespace

TAboutForm::TAboutForm(QWidget *parent, const QString &programDirectory)
    : QDialog(parent)
{
    WindowStyle::SetUpDialog(this, QStringLiteral("AboutForm"), QStringLiteral("About the Spindrel Program"),
                             QSize(523, 394));

    AboutInfoMemo = new QTextEdit(this);
    AboutInfoMemo->setObjectName(QStringLiteral("AboutInfoMemo"));
    AboutInfoMemo->setGeometry(8, 13, 321, 334);
    QPalette memoPalette = AboutInfoMemo->palette();
    memoPalette.setColor(QPalette::Base, QColor(0, 255, 255));
    memoPalette.setColor(QPalette::Text, Qt::black);
    AboutInfoMemo->setPalette(memoPalette);
    QStringList lines;
    for (const char *line : AboutLines)
        lines << QString::fromUtf8(line);
    AboutInfoMemo->setAcceptRichText(false);
    // Editable, but Tab and Shift+Tab move on rather than trap the keyboard.
    AboutInfoMemo->setTabChangesFocus(true);
    AboutInfoMemo->setAccessibleName(QStringLiteral("About the Spindrel program"));
    AboutInfoMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AboutInfoMemo->setPlainText(lines.join(QLatin1Char('\n')));
    // Centre every line.
    QTextCursor cursor(AboutInfoMemo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);

    BitmapPanel = new QFrame(this);
    BitmapPanel->setObjectName(QStringLiteral("BitmapPanel"));
    BitmapPanel->setGeometry(343, 66, 159, 174);
    BitmapPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BitmapPanel->setLineWidth(5);
    BitmapPanel->setMidLineWidth(0);

    BitmapImage = new QLabel(BitmapPanel);
    BitmapImage->setObjectName(QStringLiteral("BitmapImage"));
    BitmapImage->setGeometry(17, 17, 120, 136);
    BitmapImage->setScaledContents(true);
    BitmapImage->setAlignment(Qt::AlignCenter);
    BitmapImage->setAccessibleName(QStringLiteral("Picture: the towers of Hanoi"));

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(385, 267, 75, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    WindowStyle::CentreOnScreen(this);

    FormCreate(programDirectory);
}

void TAboutForm::FormCreate(const QString &programDirectory)
{
    const QString programFile = programDirectory + QLatin1Char('/') + QLatin1String(ProgramFileName);
    const QString version = QString::fromStdString(GetFileVersionText(programFile.toStdString()));

    QTextCursor cursor(AboutInfoMemo->document()->findBlockByNumber(VersionLine));
    cursor.select(QTextCursor::LineUnderCursor);
    cursor.insertText(QStringLiteral("Version ") + version);

    // A screen reader says the text when the box opens and when the text
    // gets the focus, not only the line under the cursor.
    const QString text = AboutInfoMemo->toPlainText().simplified();
    setAccessibleDescription(text);
    AboutInfoMemo->setAccessibleDescription(text);

    OkButton->setFocus();
}

void TAboutForm::showEvent(QShowEvent *event)
{
    // The picture is decoded when it is first needed, not at start-up.
    if (BitmapImage->pixmap().isNull())
        BitmapImage->setPixmap(QPixmap(QStringLiteral(":/spindrel/aboutpicture.xpm")));
    QDialog::showEvent(event);
}

QString TAboutForm::Line(int index) const
{
    return AboutInfoMemo->document()->findBlockByNumber(index).text();
}
