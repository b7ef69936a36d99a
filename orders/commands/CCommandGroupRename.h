#pragma once
// What the renames of an army and of a fleet share: the name dialog with the
// group's default name, one item per group holding its latest name, and the
// line "code#id#name".

#include <cstdint>
#include <string>

#include "model/objects/CText.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandGroupRename : public CCommand {
public:
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

protected:
    using CCommand::CCommand;

    // The name dialog over name: true, with name changed (noname for an empty
    // one), when the player gave another name.
    static bool AskName(CText& name, const char* noname);
    // The last item of the code for the group takes the name, else a new one does.
    void RecordName(const std::string& id, const std::string& name);
};
