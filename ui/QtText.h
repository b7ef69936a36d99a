#pragma once
// The one place where the model's 8-bit Windows-1252 text meets QString.

#include <QString>
#include <string>

QString ToQString(const std::string& text8);
// False, with text8 unchanged, when text holds a character that Windows-1252
// cannot encode; typed text is refused at input on that answer.
bool FromQString(const QString& text, std::string& text8);
