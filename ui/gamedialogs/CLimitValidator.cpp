#include "ui/gamedialogs/CLimitValidator.h"

#include <QLineEdit>

CLimitValidator::CLimitValidator(QLineEdit* edit, int limit)
    : QValidator(edit), m_pEdit(edit), m_nLimit(limit) {}

QValidator::State CLimitValidator::validate(QString& input, int&) const {
    // The edit still holds the text before the change.
    if (input.size() > m_nLimit && input.size() > m_pEdit->text().size()) return Invalid;
    return Acceptable;
}
