#pragma once
// A keyed file of short texts (notes.dat, legend.dat): a plain sequence of
// 261-byte records, a 4-byte key (a government id) and a 257-byte text.
// No file is held open between calls.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "platform/ByteCodec.h"

class CNoteFile {
public:
    static constexpr std::size_t kRecordSize = 261;
    static constexpr std::size_t kKeyWidth = 4;
    static constexpr std::size_t kTextWidth = 257;

    struct Note {
        std::string key;
        std::string text;
    };

    explicit CNoteFile(std::filesystem::path path) : m_Path(std::move(path)) {}

    // The text of the first record with this key; "" when the file or the key is missing,
    // or when the file is damaged before the key is found.
    std::string ReadNote(const std::string& key) const;
    // Replaces the key's text in place, or appends a record at the end; creates the
    // file when it is missing. Texts are cut to 256 bytes. The file is rewritten
    // whole, so a failed write keeps the old one. False when nothing was written.
    bool WriteNote(const std::string& text, const std::string& key) const;
    // Stores the notes, in their order, into the bytes of a note file, as many
    // WriteNote calls would store them one after the other. Shows the message of
    // damage that one of them would meet and answers false; the bytes are then
    // not to be written.
    static bool PutNotes(platform::Bytes& data, std::span<const Note> notes);

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
