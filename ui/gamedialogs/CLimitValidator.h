#pragma once
// The limit of an edit field as the player meets it: typing cannot make the
// text longer than the limit, while a longer text that the program put into
// the field is shown whole (and can be shortened) instead of being cut.

#include <QValidator>

class QLineEdit;

class CLimitValidator : public QValidator {
public:
    CLimitValidator(QLineEdit* edit, int limit);
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_pEdit;
    int m_nLimit;
};
