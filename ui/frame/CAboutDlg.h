#pragma once
// The about box: the version text and the credits in two read-only edits,
// the program's icon, a notice and OK.

#include <QDialog>

class QPlainTextEdit;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static const char* const kVersion;
    static const char* const kCredits;

    QPlainTextEdit* VersionEdit() const { return m_pVersion; }
    QPlainTextEdit* CreditsEdit() const { return m_pCredits; }

private:
    QPlainTextEdit* m_pVersion;
    QPlainTextEdit* m_pCredits;
};
