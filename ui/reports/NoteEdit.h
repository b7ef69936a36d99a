#pragma once
// The note edits of the government reports: at most 256 bytes, lines kept as
// CR LF in the note files as the original's edits wrote them.

#include <QString>
#include <string>

class QPlainTextEdit;

namespace NoteEdit {

// Typing past the limit is refused: the text before the keystroke stays.
void Limit(QPlainTextEdit* edit);
void Show(QPlainTextEdit* edit, const std::string& note);
// The note as it is stored; false for text outside Windows-1252.
bool Read(const QPlainTextEdit* edit, std::string& note);

}  // namespace NoteEdit
