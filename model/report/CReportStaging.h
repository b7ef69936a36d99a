#pragma once
// Everything one report import changes on disk, gathered in a folder inside the
// game folder and put in place in one go once every step has succeeded: the new
// turn folder, the pictures for Bitmaps, and new versions of bitmaps.dat,
// legend.dat and intgvrn.dat. Until Commit the game's own files are only read,
// so a failed import leaves the game folder as it was; the folder is removed
// in every case.
//
// Commit is journaled: every move (with the entry it replaces, where there is
// one, put aside) is written to a synced journal in the folder before the
// first rename, and the journal is removed after the last. A process killed in
// between leaves the folder for Recover: with a complete journal the moves are
// finished, without one nothing had moved and the staging is dropped.
//
// The staged files are not synced one by one: the whole file system is synced
// once before the journal is written, and the folders whose entries the moves
// change once after them. A turn file equal to the one it replaces is staged
// as a second name of the old file, which stays as it is.

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ByteCodec.h"
#include "platform/MoveJournal.h"

class CReportStaging {
public:
    // A leading dot keeps the folder apart from every game name and turn folder.
    static constexpr const char* kFolderName = ".import";

    explicit CReportStaging(std::filesystem::path gameDir);
    ~CReportStaging();
    CReportStaging(const CReportStaging&) = delete;
    CReportStaging& operator=(const CReportStaging&) = delete;

    // Removes what a broken earlier import left and makes the new turn folder.
    bool Begin(std::uint32_t turn);
    // The new turn folder, written by the import steps.
    const std::filesystem::path& TurnDir() const { return m_TurnDir; }
    // The game's own version of a game-level file (legend.dat, intgvrn.dat); a
    // file the game lacks reads empty. False when it cannot be read. Each file
    // is read once; PutGameFile compares with what was read.
    bool ReadGameFile(const std::string& name, platform::Bytes& bytes);
    // The new version of a game-level file, put in place by Commit; a later one
    // of the same name replaces it. One equal to the game's own file is left out.
    bool PutGameFile(const std::string& name, std::span<const std::uint8_t> bytes);

    // A picture for the game's Bitmaps folder under "<name>.bmp"; a later one of
    // the same name replaces it. One equal to the game's own file is left out.
    bool AddPicture(const std::string& name, std::span<const std::uint8_t> bytes);
    // Adds a bitmaps.dat record (key and file both the name) unless the game's
    // list or this import has one for the key already. False when bitmaps.dat
    // cannot be read.
    bool AddBitmapRecord(const std::string& name);

    // Moves everything staged into the game folder; when a move fails, the
    // moves made before it are undone and the result is false.
    bool Commit();
    void Discard();
    // Finishes or drops what an import killed in the game folder left, so that
    // the game is the old one or the new one, whole.
    static void Recover(const std::filesystem::path& gameDir);

    // A file of the new turn folder, written in one piece.
    bool WriteTurnFile(const std::string& name, std::span<const std::uint8_t> bytes);
    // A file of the new turn folder: the prefix and then `length` bytes of the
    // open file `from` at `offset`, copied inside the kernel where it can;
    // false on a short copy.
    bool CopyTurnFile(const std::string& name, int from, std::uint64_t offset, std::size_t length,
                      std::span<const std::uint8_t> prefix = {});

private:
    // The names in a folder of the game, read once: a later change is not seen.
    struct Listing {
        bool listed = false;
        bool folder = false;                                  // the folder exists
        std::unordered_set<std::string> names;                // as they stand
        std::unordered_map<std::string, std::string> noCase;  // lower case -> first name
        void List(const std::filesystem::path& path);
        // The exact name when there is one, else the first that matches without
        // regard to case; null when none does.
        const std::string* Find(const std::string& name) const;
    };
    struct GameFile {
        bool read = false;     // the file could be read, or is missing
        bool present = false;  // it was there and read
        platform::Bytes bytes;
    };

    // The game's entry of that name, found without regard to case (the exact
    // name when missing); `exists` tells which.
    std::filesystem::path GameEntry(const std::string& name, bool* exists = nullptr);
    const GameFile& LoadGameFile(const std::string& name);
    bool LoadBitmapList();
    // Lists the game's Bitmaps folder once; a folder made later is not seen.
    void ListGamePictures();
    // The game's picture file of that name (found without regard to case, the
    // exact name when missing), from that listing.
    std::filesystem::path GamePicture(const std::string& file, bool* exists = nullptr);
    bool SameAsGamePicture(const std::string& file, std::span<const std::uint8_t> bytes);
    // The moves into place; an entry that is replaced waits in the staging folder.
    bool PlanMoves(std::vector<platform::FileMove>& moves);
    // A turn file equal to the one of the turn folder it replaces is linked to
    // it instead of being written again: `bytes`, then `length` bytes of
    // `from` at `offset`. False when it differs or cannot be linked.
    // Whether the open file holds `expected` at `at`.
    bool Holds(int fd, std::uint64_t at, std::span<const std::uint8_t> expected);
    bool LinkUnchanged(const std::string& name, std::span<const std::uint8_t> bytes, int from = -1,
                       std::uint64_t offset = 0, std::size_t length = 0);
    // Removes the staging folder, its journal last.
    static void Finish(const std::filesystem::path& root);
    // Forgets everything staged; the folder is left as it stands.
    void Reset();

    std::filesystem::path m_GameDir;
    std::filesystem::path m_Root;
    std::filesystem::path m_TurnDir;
    std::filesystem::path m_TurnTarget;
    bool m_bStaging = false;               // the staging folder may exist
    bool m_bTurnReplaced = false;          // the game has the turn folder already
    std::vector<std::string> m_GameFiles;  // names staged with PutGameFile
    std::vector<std::string> m_Pictures;   // names staged with AddPicture, first use first
    bool m_bPictureStage = false;          // the staged Bitmaps folder is made
    bool m_bBitmapListLoaded = false;
    bool m_bBitmapListChanged = false;
    platform::Bytes m_BitmapList;
    std::set<std::string> m_BitmapKeys;
    Listing m_GameListing;
    Listing m_PictureListing;
    std::filesystem::path m_PictureFolder;
    std::unordered_map<std::string, GameFile> m_GameFileCache;
    platform::Bytes m_OldPiece, m_NewPiece;  // kept for comparing with the game's files
};
