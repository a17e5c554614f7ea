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

#include <string_view>

#include "fileversion.h"
#include "programdirectory.h"
#include "window/captionfit.h"
#include "window/outersize.h"
#include "window/windowstyle.h"

namespace {

constexpr int VersionLine = 3;

// What the project says of itself, in words the translation tools can see.
constexpr char Description[] = QT_TRANSLATE_NOOP("TAboutForm", "Towers of Hanoi Game");
static_assert(std::string_view(Description) == SPINDREL_DESCRIPTION);
// The copyright line names the holder in words a translation can follow.
static_assert(std::string_view(SPINDREL_COPYRIGHT_HOLDER) == "The Spindrel developers");

// Line 3 is filled in with the version when the dialog is created, and the
// copyright line with the project's holder.
const char *const AboutLines[] = {
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "Spindrel Program"),
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "Version"),
    "",
    Description,
    "",
    //: %1 is the years. The holder is the project's developers, as a name stands in this line.
    QT_TRANSLATE_NOOP("TAboutForm", "Copyright (C) %1 The Spindrel developers"),
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "The SPINDREL program was written by:"),
    "",
    //: Continues "The SPINDREL program was written by:", and goes on in the next lines.
    QT_TRANSLATE_NOOP("TAboutForm", "The Spindrel developers"),
    QT_TRANSLATE_NOOP("TAboutForm", "as free software for the Linux desktop,"),
    QT_TRANSLATE_NOOP("TAboutForm", "licensed GPL-3.0-or-later, in C++20"),
    QT_TRANSLATE_NOOP("TAboutForm", "with the Qt 6 Widgets toolkit"),
    QT_TRANSLATE_NOOP("TAboutForm", "and CMake"),
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "Questions, ideas and bug reports:"),
    QT_TRANSLATE_NOOP("TAboutForm", "please use the project's issue tracker"),
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "The latest version of this program may be found at"),
    QT_TRANSLATE_NOOP("TAboutForm", "the Spindrel source repository"),
    "",
    QT_TRANSLATE_NOOP("TAboutForm", "Developed with GCC, Qt 6 and CMake on Debian"),
};

} // namespace

TAboutForm::TAboutForm(QWidget *parent, const QString &programDirectory)
    : QDialog(parent)
{
    WindowStyle::SetUpDialog(this, QStringLiteral("AboutForm"), tr("About the Spindrel Program"),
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
        lines << (*line ? tr(line) : QString());
    lines.replaceInStrings(QStringLiteral("%1"), QStringLiteral(SPINDREL_COPYRIGHT_YEARS));
    AboutInfoMemo->setAcceptRichText(false);
    // Editable, but Tab and Shift+Tab move on rather than trap the keyboard.
    AboutInfoMemo->setTabChangesFocus(true);
    AboutInfoMemo->setAccessibleName(tr("About the Spindrel program"));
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
    BitmapImage->setAccessibleName(tr("Picture: the towers of Hanoi"));

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(CaptionFit::Grown(OkButton, QRect(385, 267, 75, 25)));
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
    cursor.insertText(tr("Version %1").arg(version));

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
