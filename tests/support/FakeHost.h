#pragma once
// A host for model tests: hands out a distinct fake picture per name and
// remembers which names were asked for. Installs itself into the registry.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/CRegistry.h"
#include "model/IGameHost.h"

class FakeHost : public IGameHost {
public:
    explicit FakeHost(CRegistry& registry);
    ~FakeHost() override;

    CBitBuffer* GetBitBuf(const std::string& name) override;
    // The fake picture that GetBitBuf hands out for a name (made on first use).
    CBitBuffer* Picture(const std::string& name);
    const std::vector<std::string>& AskedPictures() const { return m_Asked; }

private:
    CRegistry& m_Registry;
    IGameHost* m_pPrevious;
    std::map<std::string, std::unique_ptr<char>> m_Pictures;
    std::vector<std::string> m_Asked;
};
