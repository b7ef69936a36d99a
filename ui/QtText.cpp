#include "ui/QtText.h"

#include <QByteArray>
#include <utility>

#include "platform/Text8.h"

QString ToQString(const std::string& text8) {
    // One UTF-16 unit per byte: every code point of the code page is in the basic plane.
    QString text(qsizetype(text8.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : text8) *out++ = QChar(char16_t(platform::CodePointOfCp1252(static_cast<unsigned char>(c))));
    return text;
}

bool FromQString(const QString& text, std::string& text8) {
    // A lone surrogate would reach the encoder as a replacement character.
    if (!text.isValidUtf16()) return false;
    QByteArray utf8 = text.toUtf8();
    std::string encoded;
    if (!platform::Cp1252FromUtf8(std::string_view(utf8.constData(), size_t(utf8.size())), encoded))
        return false;
    text8 = std::move(encoded);
    return true;
}
