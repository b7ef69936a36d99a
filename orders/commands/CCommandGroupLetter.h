#pragma once
// What the battle orders of armies and fleets and the army's mission share:
// one letter set on a group, an item per use stamped with the time the group
// has used, and the line "code#id#letter#time".

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandGroupLetter : public CCommand {
public:
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

protected:
    using CCommand::CCommand;

    // The letters a line of the code may carry.
    virtual bool IsValidLetter(const std::string& letter) const = 0;
    // A new item: the group's id, the letter, the time used.
    void RecordLetter(const std::string& id, const std::string& letter, std::int16_t timeLeft);
};
