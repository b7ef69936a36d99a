/*
 * Builds the about box once, in the constructor: icon and version side by side on top, the credits
 * below them, then a fixed line of text and the OK button. Both texts pass through one helper that
 * makes a read-only edit, and the two edits stay in members so that callers can reach them after
 * construction.
 */
#include "ui/frame/CAboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

const char* const CAboutDlg::kVersion = "Varnu Pbem teloni\r\n version 1.20(build 125a)";
const char* const CAboutDlg::kCredits =
    "Teloni Varnu Pbem, a play-by-e-mail strategy game.\r\n"
    "Linux client built on Qt.";

namespace {
QPlainTextEdit* ReadOnlyEdit(const char* text, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    // The edit shows CR LF as one line break.
    edit->setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    edit->setReadOnly(true);
    return edit;
}
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Teloni");
    auto* icon = new QGroupBox(this);
    auto* iconLayout = new QHBoxLayout(icon);
    auto* picture = new QLabel(icon);
    // Without an application icon the style's computer icon stands in, at the same 32 by 32
    // pixels.
    picture->setPixmap(QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                           : QApplication::windowIcon().pixmap(32, 32));
    iconLayout->addWidget(picture);

    m_pVersion = ReadOnlyEdit(kVersion, this);
    m_pVersion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for three lines of the edit's font: the version text has two, and the third covers
    // frame and margins, as no scroll bar can help here.
    m_pVersion->setFixedHeight(m_pVersion->fontMetrics().height() * 3);
    m_pCredits = ReadOnlyEdit(kCredits, this);
    m_pCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // The stretch of 1 hands spare width to the version, so the icon box stays narrow.
    top->addWidget(m_pVersion, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pCredits);
    layout->addWidget(new QLabel("Play by e-mail: send your order file to the game master.", this));
    layout->addWidget(buttons);
}
