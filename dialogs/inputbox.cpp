// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputbox.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>

#include "lineeditaccessible.h"

namespace {
// Room around the prompt, from its left edge to the box's right edge.
constexpr int DialogMargins = 24;
} // namespace

int InputBoxWidth(const QWidget *parent, const QString &caption, const QString &prompt)
{
    // The window manager draws the title in a face of its own, usually larger
    // and bolder than ours, beside its buttons; leave room for all of that so
    // the title is never cut.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    titleFont.setPointSizeF(qMax(titleFont.pointSizeF(), 11.0));
    constexpr int TitleButtonsRoom = 140;
    const int title = QFontMetrics(titleFont).horizontalAdvance(caption) + TitleButtonsRoom;
    const int text = QFontMetrics(parent->font()).horizontalAdvance(prompt) + DialogMargins;
    return qMax(title, text);
}

QString InputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &value,
                 bool *accepted)
{
    InstallLineEditAccessibility();
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QCoreApplication::translate("InputBox", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("InputBox", "Cancel"));
    // The box sizes itself to its layout, so the room goes to its prompt.
    if (auto *label = dialog.findChild<QLabel *>())
        label->setMinimumWidth(InputBoxWidth(parent, caption, prompt) - DialogMargins);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    return ok ? dialog.textValue() : value;
}
