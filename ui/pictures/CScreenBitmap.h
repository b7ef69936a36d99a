#pragma once
// The pictures of the open game, by short name, from the game's bitmaps.dat,
// and the nine system sheets "sys1" to "sys9". Owns every picture it holds.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

class CBitBuffer;

class CScreenBitmap {
public:
    static constexpr std::size_t kRecordSize = 15;
    static constexpr std::size_t kKeyWidth = 6;
    static constexpr std::size_t kFileWidth = 9;
    static constexpr std::size_t kFileMaxLength = 8;

    CScreenBitmap();
    ~CScreenBitmap();
    CScreenBitmap(const CScreenBitmap&) = delete;
    CScreenBitmap& operator=(const CScreenBitmap&) = delete;

    // Reads bitmaps.dat of the game folder (Reg().m_strGameDir) and its
    // pictures from the Bitmaps folder, then the system sheets. False without
    // a message when bitmaps.dat cannot be opened; false after a message when
    // it ends inside a record (what was read stays, no system sheets).
    bool ReadBitmaps();
    // Registers the picture that a report import put into the Bitmaps folder;
    // a name registered already stays as it is. bitmaps.dat is the import's.
    void AddNewBitmap(const std::string& name);
    // The picture of name when it has pixels; null, silently, when it is
    // registered without; an unknown name falls back to "00ct". A picture
    // found nowhere is reported once per name, never while a widget paints.
    CBitBuffer* GetBitBuf(const std::string& name);
    // A system sheet by its own name ("sys1" .. "sys9"), any other name as GetBitBuf.
    CBitBuffer* GetPicture(const std::string& name);

    bool IsRegistered(const std::string& name) const { return m_Pictures.count(name) != 0; }
    std::size_t Count() const { return m_Pictures.size(); }
    const std::filesystem::path& PictureFolder() const { return m_PictureFolder; }

    CBitBuffer* m_pSys1 = nullptr;
    CBitBuffer* m_pSys2 = nullptr;
    CBitBuffer* m_pSys3 = nullptr;
    CBitBuffer* m_pSys4 = nullptr;
    CBitBuffer* m_pSys5 = nullptr;
    CBitBuffer* m_pSys6 = nullptr;
    CBitBuffer* m_pSys7 = nullptr;
    CBitBuffer* m_pSys8 = nullptr;
    CBitBuffer* m_pSys9 = nullptr;

private:
    void Register(const std::string& key, std::unique_ptr<CBitBuffer> picture);
    void LoadSystemPictures();
    void DeleteSystemPictures();

    std::unordered_map<std::string, std::unique_ptr<CBitBuffer>> m_Pictures;
    std::set<std::string> m_Reported;
    std::filesystem::path m_PictureFolder;
};
