#pragma once
// The picture registry of the open game (CScreenBitmap), made and read when a
// game is opened and deleted with it.

#include <memory>
#include <string>

class CBitBuffer;
class CScreenBitmap;

class CGamePictures {
public:
    CGamePictures();
    ~CGamePictures();
    CGamePictures(const CGamePictures&) = delete;
    CGamePictures& operator=(const CGamePictures&) = delete;

    // Reads the pictures listed in the registry's game folder.
    bool ReadBitmaps();
    CBitBuffer* GetBitBuf(const std::string& name) const;
    void AddNewBitmap(const std::string& name);
    // The system picture "sys<n>" (1 to 9); null when it is not there.
    const CBitBuffer* GetSystem(int n) const;
    // The registry itself; null while the picture layer has none.
    CScreenBitmap* Get() const;

private:
    struct Holder;
    std::unique_ptr<Holder> m_pHolder;
};
