/*
 * Limits typing through an allowance that a longer filled-in text raises and that shrinks as this
 * text is shortened.
 */
#include "ui/gamedialogs/CLimitValidator.h"

#include <QLineEdit>
#include <algorithm>

CLimitValidator::CLimitValidator(QLineEdit* edit, int limit)
    : QValidator(edit), m_pEdit(edit), m_nLimit(limit), m_nAllowed(limit) {
    edit->setValidator(this);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // With limit 8 and 12 characters filled in, cutting to 10 allows 10 from then on, and
        // cutting to 5 allows 8.
        m_nAllowed = std::max<qsizetype>(m_nLimit, std::min(m_nAllowed, text.size()));
    });
}

QValidator::State CLimitValidator::validate(QString& input, int&) const {
    return input.size() > m_nAllowed ? Invalid : Acceptable;
}

void CLimitValidator::SetText(const QString& text) {
    // Raised before setText, since the textChanged handler can only lower the allowance or bring
    // it back to the limit.
    m_nAllowed = std::max<qsizetype>(m_nLimit, text.size());
    m_pEdit->setText(text);
}

CLimitValidator* CLimitValidator::Of(QLineEdit* edit) {
    return edit ? dynamic_cast<CLimitValidator*>(const_cast<QValidator*>(edit->validator())) : nullptr;
}
