#pragma once
// The shared body of the two names of the player's government: the name
// dialog over the present name, one item per turn holding the latest name,
// and its line "code#name".

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CGameGovernment;

class CCommandGovernmentRename : public CCommand {
public:
    using CCommand::CCommand;

    void StartCommand() override;
    void AddOrder(std::uint32_t argument) override;
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strName;

protected:
    // The government's name that the command changes.
    virtual std::string& NameOf(CGameGovernment& government) = 0;
    // After the name changed in the model.
    virtual void OnRenamed() {}
};
