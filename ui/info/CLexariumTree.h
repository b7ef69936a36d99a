#pragma once
// The trees of the two encyclopedia dialogs, without widgets: roots and groups
// in their fixed order, the types of the model under the group of their code
// letter in collection order. Items hold the kind and code of their type, so
// the type is looked up again when it is opened.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/info/CTypeInfoTexts.h"

struct LexariumItem {
    std::string text;  // 8-bit
    int icon = 0;
    // The type's kind and code; kind KIND_ORDER (no type) for roots and groups.
    std::uint32_t kind;
    std::string code;
    std::vector<LexariumItem> children;
};

class CLexariumTree {
public:
    // "Sciences", "Buildings", "Resources"; one message per resource of an
    // unknown department.
    static std::vector<LexariumItem> Civilization();
    // "Surfaces", "Natural Resources".
    static std::vector<LexariumItem> Planet();

    // The type an item stands for, looked up in the model; null for roots,
    // groups and types the model no longer holds.
    static CGameObject* Find(std::uint32_t kind, const std::string& code);
    // The dialog that each tree opens for a type; kind None for anything else.
    static InfoDialogChoice ChooseCivilization(CGameObject* object);
    static InfoDialogChoice ChoosePlanet(CGameObject* object);
};
