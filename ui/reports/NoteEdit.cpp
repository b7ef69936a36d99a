/*
 * Keeps a text edit within the byte limit of a stored note and converts line ends both ways. The
 * edit holds LF and the note CR LF, so the length is measured on the converted text, where a line
 * break counts as two bytes.
 */
#include "ui/reports/NoteEdit.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <memory>

#include "model/events/CNoteFile.h"
#include "ui/QtText.h"

namespace NoteEdit {

namespace {
// One byte less than the text field of the note file.
constexpr std::size_t kLimit = CNoteFile::kTextWidth - 1;
}  // namespace

void Limit(QPlainTextEdit* edit) {
    auto previous = std::make_shared<QString>(edit->toPlainText());
    // The lambda shares ownership of the last accepted text, which therefore lives as long as the
    // connection to the edit.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, previous] {
        std::string note;
        if (Read(edit, note) && note.size() <= kLimit) {
            *previous = edit->toPlainText();
            return;
        }
        // Without the block, setPlainText would emit textChanged and run this handler again from
        // within itself.
        const QSignalBlocker block(edit);
        edit->setPlainText(*previous);
        edit->moveCursor(QTextCursor::End);
    });
}

void Show(QPlainTextEdit* edit, const std::string& note) {
    edit->setPlainText(ToQString(note).replace("\r\n", "\n"));
}

bool Read(const QPlainTextEdit* edit, std::string& note) {
    return FromQString(edit->toPlainText().replace("\n", "\r\n"), note);
}

}  // namespace NoteEdit
