#include "ui/frame/CGamePictures.h"

#include "model/CRegistry.h"
#include "platform/Paths.h"

#if __has_include("ui/pictures/CScreenBitmap.h")
#include "ui/pictures/CScreenBitmap.h"
#define TELONI_HAS_SCREEN_BITMAP 1
#endif

#ifdef TELONI_HAS_SCREEN_BITMAP
struct CGamePictures::Holder {
    CScreenBitmap registry;
};

bool CGamePictures::ReadBitmaps() {
    return m_pHolder->registry.ReadBitmaps();
}
CBitBuffer* CGamePictures::GetBitBuf(const std::string& name) const {
    return m_pHolder->registry.GetBitBuf(name.c_str());
}
void CGamePictures::AddNewBitmap(const std::string& name) {
    m_pHolder->registry.AddNewBitmap(name.c_str());
}
CScreenBitmap* CGamePictures::Get() const {
    return &m_pHolder->registry;
}
#else
// Until the picture layer is there, a game opens when its picture list does.
struct CGamePictures::Holder {};

bool CGamePictures::ReadBitmaps() {
    std::filesystem::path list;
    return platform::FindNoCase(Reg().m_strGameDir, "bitmaps.dat", list);
}
CBitBuffer* CGamePictures::GetBitBuf(const std::string&) const {
    return nullptr;
}
void CGamePictures::AddNewBitmap(const std::string&) {}
CScreenBitmap* CGamePictures::Get() const {
    return nullptr;
}
#endif

CGamePictures::CGamePictures() : m_pHolder(std::make_unique<Holder>()) {}
CGamePictures::~CGamePictures() = default;
