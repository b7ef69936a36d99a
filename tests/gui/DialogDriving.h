#pragma once
// Small helpers for tests that drive a dialog from the modal hook: typing into
// a field as the player does (through its validator) and pressing its buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QString>

// Each character of text as a key press on widget.
inline void TypeInto(QWidget* widget, const QString& text) {
    ASSERT_NE(widget, nullptr);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

inline void PressKey(QWidget* widget, Qt::Key key) {
    ASSERT_NE(widget, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Clicks the button of that object name; false when the dialog has none.
inline bool Click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    if (!button) return false;
    button->click();
    return true;
}

// Counts how often the dialog was closed, by either button.
struct CloseCounter {
    explicit CloseCounter(QDialog& dialog) {
        QObject::connect(&dialog, &QDialog::finished, [this](int) { ++closes; });
    }
    int closes = 0;
};
