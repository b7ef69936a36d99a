#pragma once
// Everything one report import changes on disk, gathered in a folder inside the
// game folder and put in place in one go once every step has succeeded: the new
// turn folder, the pictures for Bitmaps, and new versions of bitmaps.dat,
// legend.dat and intgvrn.dat. Until Commit the game's own files are only read,
// so a failed import leaves the game folder as it was; the folder is removed
// in every case.
//
// Commit is journaled: every move (with the entry it replaces put aside) is
// written to a synced journal in the folder before the first rename, and the
// journal is removed after the last. A process killed in between leaves the
// folder for Recover: with a complete journal the moves are finished, without
// one nothing had moved and the staging is dropped.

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
    // file the game lacks reads empty. False when it cannot be read.
    bool ReadGameFile(const std::string& name, platform::Bytes& bytes) const;
    // The new version of a game-level file, put in place by Commit; a later one
    // of the same name replaces it. Synced, since it replaces the player's data;
    // one equal to the game's own file is left out.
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

    // Writes a whole file in one piece, synced to the disk when asked.
    static bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           bool sync = false);
    // Writes the prefix and then `length` bytes of the open file `from` at
    // `offset`, copied inside the kernel where it can; false on a short copy.
    static bool CopyBytes(const std::filesystem::path& path, int from, std::uint64_t offset,
                          std::size_t length, std::span<const std::uint8_t> prefix = {});

private:

    // The game's entry of that name, found without regard to case (the exact name when missing).
    std::filesystem::path GameEntry(const std::filesystem::path& folder, const std::string& name) const;
    bool LoadBitmapList();
    // Lists the game's Bitmaps folder once; a folder made later is not seen.
    void ListGamePictures();
    // The game's picture file of that name (found without regard to case, the
    // exact name when missing), from that listing.
    std::filesystem::path GamePicture(const std::string& file);
    bool SameAsGamePicture(const std::string& file, std::span<const std::uint8_t> bytes);
    // The moves into place; each replaced entry waits under "replaced".
    bool PlanMoves(std::vector<platform::FileMove>& moves);
    // Removes the staging folder, its journal last.
    static void Finish(const std::filesystem::path& root);

    std::filesystem::path m_GameDir;
    std::filesystem::path m_Root;
    std::filesystem::path m_TurnDir;
    std::filesystem::path m_TurnTarget;
    std::vector<std::string> m_GameFiles;  // names staged with PutGameFile
    std::vector<std::string> m_Pictures;   // names staged with AddPicture, first use first
    bool m_bBitmapListLoaded = false;
    bool m_bBitmapListChanged = false;
    platform::Bytes m_BitmapList;
    std::set<std::string> m_BitmapKeys;
    bool m_bPicturesListed = false;
    bool m_bPictureFolder = false;  // the game has its Bitmaps folder
    std::filesystem::path m_PictureFolder;
    std::unordered_set<std::string> m_GamePictures;                     // names as they stand
    std::unordered_map<std::string, std::string> m_GamePicturesNoCase;  // lower case -> first name
};
