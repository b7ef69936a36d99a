#pragma once
// Writes order files as the game master receives them, line by line and
// independent of the order system's reader and writer.

#include <filesystem>
#include <string>
#include <vector>

class OrderFileBuilder {
public:
    OrderFileBuilder& Password(std::string password);
    OrderFileBuilder& Turn(unsigned turn);
    // A line after "begin", as it stands ("23#FOOu1#5").
    OrderFileBuilder& Line(std::string line);
    // Without "end" the file stops after its last order line.
    OrderFileBuilder& WithoutEnd();
    // Lines end in LF only (CR LF by default).
    OrderFileBuilder& UnixLineEnds();

    std::string Text() const;
    bool Write(const std::filesystem::path& path) const;

private:
    std::string m_strPassword = "no password";
    unsigned m_nTurn = 1;
    std::vector<std::string> m_Lines;
    bool m_bEnd = true;
    bool m_bCrLf = true;
};
