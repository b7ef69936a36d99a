/*
 * Forwards to one CScreenBitmap kept behind a private Holder, so that the header gets by with
 * forward declarations.
 */
#include "ui/frame/CGamePictures.h"

#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

struct CGamePictures::Holder {
    CScreenBitmap registry;
};

CGamePictures::CGamePictures() : m_pHolder(std::make_unique<Holder>()) {}
// Defined here because unique_ptr needs the complete Holder to delete it.
CGamePictures::~CGamePictures() = default;

bool CGamePictures::ReadBitmaps() {
    return m_pHolder->registry.ReadBitmaps();
}

CBitBuffer* CGamePictures::GetBitBuf(const std::string& name) const {
    return m_pHolder->registry.GetBitBuf(name);
}

void CGamePictures::AddNewBitmap(const std::string& name) {
    m_pHolder->registry.AddNewBitmap(name);
}

const CBitBuffer* CGamePictures::GetSystem(int n) const {
    const CScreenBitmap& r = m_pHolder->registry;
    const CBitBuffer* const sheets[] = {r.m_pSys1, r.m_pSys2, r.m_pSys3, r.m_pSys4, r.m_pSys5,
                                        r.m_pSys6, r.m_pSys7, r.m_pSys8, r.m_pSys9};
    // Pictures count from 1, the array from 0: 9 gives sheets[8], while 0 and 10 give null.
    return n >= 1 && n <= 9 ? sheets[n - 1] : nullptr;
}

CScreenBitmap* CGamePictures::Get() const {
    return &m_pHolder->registry;
}
