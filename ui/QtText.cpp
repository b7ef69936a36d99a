#include "ui/QtText.h"

#include <QByteArray>
#include <utility>

#include "platform/Text8.h"

QString ToQString(const std::string& text8) {
    std::string utf8 = platform::Utf8FromCp1252(text8);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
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
