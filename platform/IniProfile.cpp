#include "platform/IniProfile.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/ByteCodec.h"
#include "platform/Numbers.h"

namespace platform {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// One line of the file: its text at [begin, end), its line end up to next.
struct Line {
    std::size_t begin = 0, end = 0, next = 0;
};

std::string_view LineText(std::string_view content, const Line& line) {
    return content.substr(line.begin, line.end - line.begin);
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t nl = content.find('\n', pos);
        Line line;
        line.begin = pos;
        line.next = nl == std::string_view::npos ? content.size() : nl + 1;
        line.end = nl == std::string_view::npos ? content.size() : nl;
        if (line.end > line.begin && content[line.end - 1] == '\r') --line.end;
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

std::optional<std::string_view> SectionName(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() != '[') return std::nullopt;
    text.remove_prefix(1);
    return Trim(text.substr(0, text.find(']')));
}

// A key line's key and the offset of its value within the line's text.
struct KeyLine {
    std::string_view key;
    std::size_t valueOffset = 0;
};

std::optional<KeyLine> KeyOf(std::string_view text) {
    std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::size_t value = eq + 1;
    while (value < text.size() && Blank(text[value])) ++value;
    return KeyLine{Trim(text.substr(0, eq)), value};
}

// Where a section and its key stand in the file.
struct Location {
    std::optional<std::size_t> header;   // index of the section's line
    std::optional<std::size_t> lastKey;  // its last key line
    std::optional<std::size_t> keyLine;  // the line of the key asked for
};

Location Locate(std::string_view content, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
    Location at;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = LineText(content, lines[i]);
        if (auto name = SectionName(text)) {
            if (at.header) break;  // only the first matching section counts
            inside = EqualsNoCase(*name, section);
            if (inside) at.header = i;
            continue;
        }
        if (!inside) continue;
        if (auto found = KeyOf(text)) {
            at.lastKey = i;
            if (!at.keyLine && EqualsNoCase(found->key, key)) at.keyLine = i;
        }
    }
    return at;
}

// What the reader makes of a value as it stands after the '=': the blanks
// around it and one pair of enclosing quotes taken off.
std::string_view ReadValue(std::string_view raw) {
    std::string_view value = Trim(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::string> FindValue(const std::filesystem::path& ini, std::string_view section,
                                     std::string_view key) {
    Bytes bytes;
    if (ReadWholeFile(ini, bytes) != FileStatus::Ok) return std::nullopt;
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<Line> lines = SplitLines(content);
    Location at = Locate(content, lines, section, key);
    if (!at.keyLine) return std::nullopt;
    std::string_view text = LineText(content, lines[*at.keyLine]);
    return std::string(ReadValue(text.substr(KeyOf(text)->valueOffset)));
}

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// CR and LF would split the line; a NUL would end the value for Windows readers.
bool HasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string GetProfileString(const std::filesystem::path& ini, std::string_view section, std::string_view key,
                             std::string_view def) {
    std::optional<std::string> value = FindValue(ini, section, key);
    std::string result = value ? std::move(*value) : std::string(def);
    if (result.size() > kProfileValueMax) result.resize(kProfileValueMax);
    return result;
}

int GetProfileInt(const std::filesystem::path& ini, std::string_view section, std::string_view key, int def) {
    std::optional<std::string> value = FindValue(ini, section, key);
    return value ? AtoL(*value) : def;
}

bool WriteProfileString(const std::filesystem::path& ini, std::string_view section, std::string_view key,
                        std::string_view value, std::string* error, unsigned mode) {
    if (Trim(section).empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos)
        return Refuse(error, "bad settings section name \"" + std::string(section) + "\"");
    std::string_view trimmedKey = Trim(key);
    if (trimmedKey.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
        trimmedKey.front() == ';' || trimmedKey.front() == '[')
        return Refuse(error, "bad settings key name \"" + std::string(key) + "\"");
    if (HasLineBreak(value)) return Refuse(error, "a settings value must be one line");
    if (value.size() > kProfileValueMax)
        return Refuse(error, "a settings value of more than " + std::to_string(kProfileValueMax) +
                                 " bytes would be read back cut");
    // A value the reader would change (blanks at an end, a pair of enclosing
    // quotes) goes within quotes, which the reader takes off again.
    const std::string stored =
        ReadValue(value) == value ? std::string(value) : "\"" + std::string(value) + "\"";

    Bytes bytes;
    std::string readError;
    FileStatus status = ReadWholeFile(ini, bytes, &readError);
    if (status == FileStatus::Error) return Refuse(error, readError);
    std::string content(bytes.begin(), bytes.end());

    if (status == FileStatus::Ok) {
        struct stat st {};
        if (::stat(ini.c_str(), &st) == 0) mode &= st.st_mode & 07777;
    }

    std::size_t firstBreak = content.find('\n');
    std::string eol = firstBreak != std::string::npos && (firstBreak == 0 || content[firstBreak - 1] != '\r')
                          ? "\n"
                          : "\r\n";
    std::vector<Line> lines = SplitLines(content);
    Location at = Locate(content, lines, section, key);
    std::string keyLine = std::string(trimmedKey) + "=" + stored + eol;

    if (at.keyLine) {
        const Line& line = lines[*at.keyLine];
        std::size_t valueBegin = line.begin + KeyOf(LineText(content, line))->valueOffset;
        content.replace(valueBegin, line.end - valueBegin, stored);
    } else if (at.header) {
        const Line& after = lines[at.lastKey ? *at.lastKey : *at.header];
        if (content[after.next - 1] != '\n') keyLine.insert(0, eol);  // the file's last line had no line end
        content.insert(after.next, keyLine);
    } else {
        bool lastBlank = lines.empty() || Trim(LineText(content, lines.back())).empty();
        if (!content.empty() && content.back() != '\n') content += eol;
        if (!lastBlank) content += eol;  // a blank line before the new section
        content += "[" + std::string(Trim(section)) + "]" + eol + keyLine;
    }
    return WriteFileAtomic(ini, std::string_view(content), error, mode);
}

}  // namespace platform
