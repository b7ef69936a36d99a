/*
 * Turns the fixed-size records of bitmaps.dat into pictures kept by short name, then loads the
 * nine system sheets. GetPicture serves the sheets and hands other names to GetBitBuf, which tries
 * the map, then "00ct", then reports the name. Map entries are owned by unique_ptr, while the
 * sheets are raw pointers freed by DeleteSystemPictures.
 */
#include "ui/pictures/CScreenBitmap.h"

#include "model/CRegistry.h"
#include "platform/ByteCodec.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CPaintScope.h"

namespace fs = std::filesystem;

namespace {

// Without a match the plain joined path is returned, so the result may name something that does
// not exist.
fs::path Entry(const fs::path& folder, const std::string& name) {
    fs::path found;
    return platform::FindNoCase(folder, name, found) ? found : folder / name;
}

// A file name from bitmaps.dat or a report names one picture of the Bitmaps
// folder and nothing outside it.
std::unique_ptr<CBitBuffer> LoadNamed(const std::string& file) {
    // A rejected name gives an empty picture, not a null pointer, so callers can ask HasSurface
    // straight away.
    if (!platform::IsSafePathComponent(file, CScreenBitmap::kFileMaxLength))
        return std::make_unique<CBitBuffer>();
    return std::make_unique<CBitBuffer>(file);
}

}  // namespace

CScreenBitmap::CScreenBitmap() = default;

CScreenBitmap::~CScreenBitmap() {
    DeleteSystemPictures();
}

void CScreenBitmap::Register(const std::string& key, std::unique_ptr<CBitBuffer> picture) {
    // A repeated key replaces and destroys the earlier picture, so a pointer previously obtained
    // for that key must not be used afterwards.
    m_Pictures[key] = std::move(picture);
}

bool CScreenBitmap::ReadBitmaps() {
    const fs::path gameDir = Reg().m_strGameDir;
    m_PictureFolder = Entry(gameDir, "Bitmaps");
    // Has to come before the first LoadNamed, as CBitBuffer looks for its files in this shared
    // path.
    CBitBuffer::SetPath(m_PictureFolder);
    fs::path list;
    std::error_code error;
    if (!platform::FindNoCase(gameDir, "bitmaps.dat", list) || !fs::is_regular_file(list, error))
        return false;
    platform::Bytes bytes;
    if (platform::ReadWholeFile(list, bytes) != platform::FileStatus::Ok) return false;
    const platform::ByteReader file(bytes);
    std::size_t at = 0;
    // Only whole records are read. With 32 bytes, records start at 0 and 15 and the loop stops at
    // 30, which the size check below reports.
    for (; file.has(at, kRecordSize); at += kRecordSize) {
        const std::string key = file.text(at, kKeyWidth);
        const std::string name = file.text(at + kKeyWidth, kFileWidth);
        std::unique_ptr<CBitBuffer> picture = LoadNamed(name);
        if (!picture->HasSurface())
            platform::ShowMessage("Error! CScreenBitmaps::ReadBitmaps() - " + key +
                                  " is not found, pls check bitmaps or inform GM.");
        // Registered even without pixels: GetBitBuf then returns null for this key and does not
        // fall back to "00ct".
        Register(key, std::move(picture));
    }
    if (at != bytes.size()) {
        platform::ShowMessage("Error CScreenBitmaps::ReadBitmaps().");
        return false;
    }
    LoadSystemPictures();
    return true;
}

void CScreenBitmap::LoadSystemPictures() {
    // Frees the sheets of an earlier load, whose pointers would otherwise be overwritten and
    // leaked.
    DeleteSystemPictures();
    CBitBuffer** sheets[] = {&m_pSys1, &m_pSys2, &m_pSys3, &m_pSys4, &m_pSys5,
                             &m_pSys6, &m_pSys7, &m_pSys8, &m_pSys9};
    int number = 1;
    for (CBitBuffer** sheet : sheets) *sheet = new CBitBuffer("sys" + std::to_string(number++));
}

void CScreenBitmap::DeleteSystemPictures() {
    for (CBitBuffer** sheet :
         {&m_pSys1, &m_pSys2, &m_pSys3, &m_pSys4, &m_pSys5, &m_pSys6, &m_pSys7, &m_pSys8, &m_pSys9}) {
        // Deleting null does nothing, and resetting the pointer lets this run again from a reload
        // or the destructor.
        delete *sheet;
        *sheet = nullptr;
    }
}

void CScreenBitmap::AddNewBitmap(const std::string& name) {
    if (IsRegistered(name)) return;
    Register(name, LoadNamed(name));
}

CBitBuffer* CScreenBitmap::GetPicture(const std::string& name) {
    if (name.size() == 4 && name.compare(0, 3, "sys") == 0 && name[3] >= '1' && name[3] <= '9') {
        CBitBuffer* const sheets[] = {m_pSys1, m_pSys2, m_pSys3, m_pSys4, m_pSys5,
                                      m_pSys6, m_pSys7, m_pSys8, m_pSys9};
        // The digit gives the index: "sys3" is '3' - '1' = 2, so m_pSys3. "sys0" and "sys10" fail
        // the test above and are looked up as ordinary names.
        CBitBuffer* sheet = sheets[name[3] - '1'];
        return sheet && sheet->HasSurface() ? sheet : nullptr;
    }
    return name.empty() ? nullptr : GetBitBuf(name);
}

CBitBuffer* CScreenBitmap::GetBitBuf(const std::string& name) {
    const auto found = m_Pictures.find(name);
    if (found != m_Pictures.end()) return found->second->HasSurface() ? found->second.get() : nullptr;
    const auto fallback = m_Pictures.find("00ct");
    if (fallback != m_Pictures.end() && fallback->second->HasSurface()) return fallback->second.get();
    // insert yields true only the first time a name is added, so a view that asks again on each
    // repaint does not repeat the message.
    if (m_Reported.insert(name).second)
        CPaintScope::ShowMessageSafe("Error! CScreenBitmap::GetBitBuf() - " + name +
                                     " is not found, pls check bitmaps or inform GM.");
    return nullptr;
}
