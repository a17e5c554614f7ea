// The four settings commands: each asks for a number, falls back and forces
// it into range, then brings the board up to date.
#include "window/mainform.h"

#include <QInputDialog>

#include "puzzle/settings.h"

QString TMainForm::InputBox(const QString &caption, const QString &prompt, const QString &value)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    // Cancel keeps the value the box was opened with.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : value;
}

void TMainForm::SetStartPegMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter New Starting Peg Number"),
                                  QStringLiteral("Starting Peg Number (1-3"), QString::number(Puzzle.StartPeg));
    Settings::ApplyStartPeg(Puzzle, text.toStdString());
    PlaceLabels();
    ReInitialize();
}

void TMainForm::SetEndPegMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter New Ending Peg Number"),
                                  QStringLiteral("Ending Peg Number (1-3)"), QString::number(Puzzle.EndPeg));
    Settings::ApplyEndPeg(Puzzle, text.toStdString());
    PlaceLabels();
    ReInitialize();
}

void TMainForm::SetNumberOfDisksMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter The Number Of Disks"), QStringLiteral("Number of Disks (3-9)"),
                                  QString::number(Puzzle.NumberOfDisks));
    Settings::ApplyNumberOfDisks(Puzzle, text.toStdString());
    // The spindles' height and the base follow the number of disks.
    CalculateDiskSizesAndPositions();
}

void TMainForm::SetTimeDelayMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter Time Delay"), QStringLiteral("Number of milliseconds (0-100)"),
                                  QString::number(Puzzle.TimeDelay));
    Settings::ApplyTimeDelay(Puzzle, text.toStdString());
}
