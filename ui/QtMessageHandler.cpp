#include "ui/QtMessageHandler.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"

namespace {

using platform::MbAnswer;
using platform::MbButtons;
using platform::MbIcon;

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;  // the answer when the box is closed without a click
};

ButtonSet ButtonsOf(MbButtons buttons) {
    switch (buttons) {
        case MbButtons::Ok:
            return {QMessageBox::Ok, QMessageBox::Ok};
        case MbButtons::OkCancel:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        case MbButtons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        case MbButtons::YesNoCancel:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        case MbButtons::RetryCancel:
            return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

QMessageBox::Icon IconOf(MbIcon icon) {
    switch (icon) {
        case MbIcon::Information:
            return QMessageBox::Information;
        case MbIcon::Warning:
            return QMessageBox::Warning;
        case MbIcon::Error:
            return QMessageBox::Critical;
        case MbIcon::Question:
            return QMessageBox::Question;
        case MbIcon::None:
        case MbIcon::Auto:  // ShowMessage resolves Auto before a handler sees it
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

MbAnswer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MbAnswer::Cancel;
        case QMessageBox::Yes:
            return MbAnswer::Yes;
        case QMessageBox::No:
            return MbAnswer::No;
        case QMessageBox::Retry:
            return MbAnswer::Retry;
        default:
            return MbAnswer::Ok;
    }
}

MbAnswer ShowQtMessage(const platform::MessageRequest& request) {
    ButtonSet set = ButtonsOf(request.buttons);
    QMessageBox box(IconOf(request.icon), ToQString(request.caption), ToQString(request.text), set.buttons,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // names from files are shown as they are, never as markup
    box.setEscapeButton(set.escape);
    int result = RunModal(box);
    QMessageBox::StandardButton button = box.standardButton(box.clickedButton());
    // Without a clicked button (a hook that only returns an answer, or a
    // closed box), take the result when it names one of the box's buttons.
    if (button == QMessageBox::NoButton) {
        bool oneButton = result > 0 && (result & (result - 1)) == 0;
        auto answered = QMessageBox::StandardButton(result);
        button = oneButton && set.buttons.testFlag(answered) ? answered : set.escape;
    }
    return AnswerOf(button);
}

}  // namespace

void InstallQtMessageHandler() {
    platform::SetMessageHandler(ShowQtMessage);
}
