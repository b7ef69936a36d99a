#include "FakeHost.h"

FakeHost::FakeHost(CRegistry& registry) : m_Registry(registry), m_pPrevious(registry.m_pHost) {
    registry.m_pHost = this;
}

FakeHost::~FakeHost() { m_Registry.m_pHost = m_pPrevious; }

CBitBuffer* FakeHost::Picture(const std::string& name) {
    auto& slot = m_Pictures[name];
    if (!slot) slot = std::make_unique<char>('p');
    // The model only compares and stores picture handles, never dereferences them.
    return reinterpret_cast<CBitBuffer*>(slot.get());
}

CBitBuffer* FakeHost::GetBitBuf(const std::string& name) {
    m_Asked.push_back(name);
    return Picture(name);
}
