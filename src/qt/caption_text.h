#pragma once
// The game keeps single-byte (Latin-1) text with CR LF line breaks; Qt shows QStrings.

#include <QString>
#include <string>

namespace zorblax::qt {

// Every byte becomes the character of the same code; CR LF becomes a plain line break.
inline QString captionText(const std::string& text) {
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// A text box shows its text byte for byte: a level code may hold control characters and
// must come back unchanged.
inline QString boxText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Text typed into a box goes back into the game as Latin-1: what Latin-1 cannot hold
// becomes "?".
inline std::string gameText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace zorblax::qt
