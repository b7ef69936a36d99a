/*
 * Collects a password, a turn number and order lines through chained setters, and joins them into
 * text only when Text or Write is called, so the setters may come in any sequence except that
 * lines keep theirs.
 */
#include "OrderFileBuilder.h"

#include <fstream>

OrderFileBuilder& OrderFileBuilder::Password(std::string password) {
    m_strPassword = std::move(password);
    return *this;
}

OrderFileBuilder& OrderFileBuilder::Turn(unsigned turn) {
    m_nTurn = turn;
    return *this;
}

OrderFileBuilder& OrderFileBuilder::Line(std::string line) {
    m_Lines.push_back(std::move(line));
    return *this;
}

OrderFileBuilder& OrderFileBuilder::WithoutEnd() {
    m_bEnd = false;
    return *this;
}

OrderFileBuilder& OrderFileBuilder::UnixLineEnds() {
    m_bCrLf = false;
    return *this;
}

// With nothing set but UnixLineEnds, the result is "no password\n1\nbegin\nend\n".
std::string OrderFileBuilder::Text() const {
    const char* end = m_bCrLf ? "\r\n" : "\n";
    std::string text = m_strPassword + end + std::to_string(m_nTurn) + end + "begin" + end;
    for (const std::string& line : m_Lines) text += line + end;
    if (m_bEnd) text += std::string("end") + end;
    return text;
}

bool OrderFileBuilder::Write(const std::filesystem::path& path) const {
    // Binary mode keeps the chosen line ends from being translated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Text();
    return static_cast<bool>(out);
}
