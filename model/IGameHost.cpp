#include "model/IGameHost.h"

#include "model/CRegistry.h"

CBitBuffer* GetPicture(const std::string& name) {
    IGameHost* host = Reg().m_pHost;
    return host ? host->GetBitBuf(name) : nullptr;
}
