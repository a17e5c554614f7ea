// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QList>
#include <QAbstractButton>
#include <QMessageBox>

#include "dialogwatcher.h"

// Answers the modal dialogs the code under test opens, as a user would.
// Message boxes are written down and confirmed with OK; any other dialog is
// handed to the next handler in the queue.
class TModalAnswerer {
public:
    struct TBox {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        int Buttons;
        QWidget *Owner;
        QStringList ButtonTexts;
    };
    using THandler = std::function<void(QDialog *)>;

    TModalAnswerer() = default;

    // The next non-message dialog goes to `handler`, which must close it.
    void Then(THandler handler) { Handlers << std::move(handler); }

    // Typed text for the next input box; cancelled when `accept` is false.
    void ThenType(const QString &text, bool accept = true)
    {
        Then([text, accept](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            if (!input) {
                dialog->reject();
                return;
            }
            input->setTextValue(text);
            accept ? input->accept() : input->reject();
        });
    }

    // Called with every message box while it is up, before it is answered.
    std::function<void(QMessageBox *)> WhileShown;

    QList<TBox> Boxes;
    QList<QString> InputCaptions;
    QList<QString> InputPrompts;
    QList<QString> InputValues;
    int UnexpectedDialogs = 0;

private:
    void Answer(QDialog *dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QStringList buttonTexts;
            for (QAbstractButton *button : box->buttons())
                buttonTexts << button->text();
            Boxes << TBox{box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                          box->parentWidget(), buttonTexts};
            if (WhileShown)
                WhileShown(box);
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
            return;
        }
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            InputCaptions << input->windowTitle();
            InputPrompts << input->labelText();
            InputValues << input->textValue();
        }
        if (Handlers.isEmpty()) {
            ++UnexpectedDialogs;
            dialog->reject();
            return;
        }
        Handlers.takeFirst()(dialog);
    }

    QList<THandler> Handlers;
    TDialogWatcher Watcher{[this](QDialog *dialog) { Answer(dialog); }};
};
