#pragma once
// The limit of an edit field as the player meets it: typing cannot make the
// text longer than the limit, while a longer text that the program puts into
// the field (through SetText) is shown whole and can be shortened, instead of
// being cut without a word.

#include <QValidator>

class QLineEdit;

class CLimitValidator : public QValidator {
public:
    // Installs itself on edit.
    CLimitValidator(QLineEdit* edit, int limit);
    State validate(QString& input, int& pos) const override;

    // Fills edit, however long text is.
    void SetText(const QString& text);
    // The validator of edit, null when it has none of this kind.
    static CLimitValidator* Of(QLineEdit* edit);

private:
    QLineEdit* m_pEdit;
    int m_nLimit;
    qsizetype m_nAllowed;  // the limit, or the longer text filled in, as shortened since
};
