/*
 * Builds the two encyclopedia trees from the model's collections and turns a chosen item back into
 * the dialog that shows it. A tree starts from fixed roots and groups; Append then files the
 * model's types under a group picked from their code letters, or under a trailing "Other". Items
 * carry a kind and a code instead of a pointer, so opening one goes through Find and then through
 * the Choose method of the same tree. Without a model the trees still have their roots and groups,
 * and Find gives null, which both Choose methods turn into an empty choice.
 */
#include "ui/info/CLexariumTree.h"

#include <cstring>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"

namespace {

// Find has no case for this kind, which is what makes roots and groups resolve to null; adding
// such a case would break that.
constexpr std::uint32_t kNoType = KIND_ORDER;

LexariumItem Group(const char* text, int icon) {
    return {text, icon, kNoType, {}, {}};
}

// Past the end the result is '\0', which GroupOf takes as "no group", so callers need no length
// check for short codes.
char Letter(const std::string& code, std::size_t at) {
    return code.size() > at ? code[at] : '\0';
}

// The group of a letter: the index of the first entry whose letters hold it; -1 for none.
int GroupOf(char letter, const std::vector<const char*>& letters) {
    // std::strchr also finds the terminating zero of a string, so without this test a missing
    // letter would land in group 0.
    if (letter == '\0') return -1;
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (std::strchr(letters[i], letter)) return static_cast<int>(i);
    return -1;
}

// Appends to the group, or to "Other" (made at the end of the root when first needed).
void Append(LexariumItem& root, int group, LexariumItem item) {
    if (group < 0) {
        // "Other" is recognised only as the last child. The fixed groups must therefore be in
        // place before the first Append; as it comes after them, their indexes stay valid.
        if (root.children.empty() || root.children.back().text != "Other")
            root.children.push_back(Group("Other", root.icon));
        root.children.back().children.push_back(std::move(item));
        return;
    }
    // The group must be an index among the root's fixed children, so a letter list needs one entry
    // per group, in the same order as the group names.
    root.children[static_cast<std::size_t>(group)].children.push_back(std::move(item));
}

LexariumItem Root(const char* text, int icon, const std::vector<const char*>& groups, int groupIcon) {
    LexariumItem root = Group(text, icon);
    for (const char* name : groups) root.children.push_back(Group(name, groupIcon));
    return root;
}

}  // namespace

std::vector<LexariumItem> CLexariumTree::Civilization() {
    LexariumItem sciences =
        Root("Sciences", 0, {"Natural", "Social", "Economic", "Engineering", "Military", "Navy"}, 0);
    LexariumItem buildings =
        Root("Buildings", 1,
             {"Science Buildings", "Work Buildings", "Social Buildings", "Money Buildings", "Health Buildings",
              "Food Buildings", "Sea Buildings", "Fortifications", "Roads & Bridges", "Irrigations", "Mines",
              "City Wonders"},
             1);
    LexariumItem resources =
        Root("Resources", 2, {"Materials", "Weapons", "Armors", "Equipments", "Navy Weapons", "Ship Hulls"}, 2);
    if (const CGameModel* model = Reg().m_pGameModel) {
        // The second code letter decides: 'n' is entry 0, "Natural", and 'v' is entry 5, "Navy". A
        // one-letter code goes to "Other".
        for (const CGameScience* science : model->m_MapScience)
            Append(sciences, GroupOf(Letter(science->m_strCode, 1), {"n", "s", "e", "i", "m", "v"}),
                   {science->m_strName, 0, KIND_SCIENCE, science->m_strCode, {}});
        for (const CGameBuildingType* type : model->m_MapBuildingType) {
            const char first = Letter(type->m_strCode, 0);
            // Empty codes and codes starting with '0' are left out of the tree altogether instead
            // of falling into "Other".
            if (first == '\0' || first == '0') continue;
            // One entry may hold several letters: 'w' is found in "aeiwz", index 1, "Work
            // Buildings"; 'b' in "bry", index 8, "Roads & Bridges".
            Append(buildings, GroupOf(first, {"s", "aeiwz", "m", "d", "n", "p", "cv", "f", "bry", "h", "g", "q"}),
                   {type->m_strName, 1, KIND_BUILDING_TYPE, type->m_strCode, {}});
        }
        for (const CGameResource* resource : model->m_MapResource) {
            const char first = Letter(resource->m_strCode, 0);
            // Codes starting with 'x' are left out because Planet lists them as natural resources.
            if (first == '\0' || first == '0' || first == 'x') continue;
            const int group = GroupOf(first, {"dimnp", "w", "a", "ez", "c", "v"});
            // The message does not drop the resource: with group -1 it is still appended, under
            // "Other".
            if (group < 0) platform::ShowMessage("Wrong Department in CDlgLexarium::OnInitDialog().");
            Append(resources, group, {resource->m_strName, 2, KIND_RESOURCE, resource->m_strCode, {}});
        }
    }
    return {std::move(sciences), std::move(buildings), std::move(resources)};
}

std::vector<LexariumItem> CLexariumTree::Planet() {
    LexariumItem surfaces = Group("Surfaces", 0);
    for (const auto& [name, icon] : {std::pair{"Ground", 1}, {"Ground with river", 2}, {"Sea", 3}})
        surfaces.children.push_back(Group(name, icon));
    LexariumItem naturals = Group("Natural Resources", 4);
    for (const auto& [name, icon] : {std::pair{"Science", 5}, {"Production", 6}, {"Food", 7}, {"Money", 8}})
        naturals.children.push_back(Group(name, icon));
    // The icon is taken from the group, so the groups must exist before this is called; a type
    // without a group gets the root's icon.
    auto add = [](LexariumItem& root, int group, const std::string& name, std::uint32_t kind,
                  const std::string& code) {
        const int icon = group < 0 ? root.icon : root.children[static_cast<std::size_t>(group)].icon;
        Append(root, group, {name, icon, kind, code, {}});
    };
    if (const CGameModel* model = Reg().m_pGameModel) {
        for (const CGameSurfaceType* surface : model->m_MapSurfaceType) {
            const std::string& code = surface->m_strCode;
            if (code == "b" || code == "r") continue;
            const char first = Letter(code, 0), second = Letter(code, 1);
            // The test for '0' must come before the general '+' test, or sea codes would count as
            // ground. "+0" gives "Sea", "+a" or a lone "+" gives "Ground", a leading '-' gives
            // "Ground with river"; "+b", "+r" and other codes stay at -1 and go to "Other".
            int group = -1;
            if (first == '+' && second == '0')
                group = 2;
            else if (first == '+' && second != 'b' && second != 'r')
                group = 0;
            else if (first == '-')
                group = 1;
            add(surfaces, group, surface->m_strName, KIND_SURFACE_TYPE, code);
        }
        for (const CGameResource* resource : model->m_MapResource) {
            if (Letter(resource->m_strCode, 0) != 'x') continue;
            const char second = Letter(resource->m_strCode, 1);
            // "xd" goes to "Money", "xp" to "Food", "xy" to "Science" and the rest to
            // "Production", so "Other" is not needed under this root.
            const int group = second == 'd' ? 3 : second == 'p' ? 2 : second == 'y' ? 0 : 1;
            add(naturals, group, resource->m_strName, KIND_RESOURCE, resource->m_strCode);
        }
    }
    return {std::move(surfaces), std::move(naturals)};
}

CGameObject* CLexariumTree::Find(std::uint32_t kind, const std::string& code) {
    const CGameModel* model = Reg().m_pGameModel;
    if (!model) return nullptr;
    switch (kind) {
        case KIND_BUILDING_TYPE:
            return model->m_MapBuildingType.Lookup(code);
        case KIND_RESOURCE:
            return model->m_MapResource.Lookup(code);
        case KIND_SCIENCE:
            return model->m_MapScience.Lookup(code);
        case KIND_SURFACE_TYPE:
            return model->m_MapSurfaceType.Lookup(code);
        default:
            return nullptr;
    }
}

InfoDialogChoice CLexariumTree::ChooseCivilization(CGameObject* object) {
    if (!object) return {};
    switch (object->m_nKind) {
        case KIND_BUILDING_TYPE: {
            const auto* type = static_cast<const CGameBuildingType*>(object);
            // This test comes first, so a type that passes both tests opens the non-city dialog.
            if (type->IsNonCityBuilding())
                return {InfoDialogKind::NonCityBuilding, "  Non-City Building Type - ", object};
            if (type->IsWonder()) return {InfoDialogKind::Wonders, "  City Building Type - ", object};
            return {InfoDialogKind::Building, "  City Building Type - ", object};
        }
        case KIND_RESOURCE:
            if (static_cast<const CGameResource*>(object)->IsShipHull())
                return {InfoDialogKind::ShipHull, "  Ship Hull - ", object};
            return {InfoDialogKind::Resource, "  Resource - ", object};
        case KIND_SCIENCE:
            return {InfoDialogKind::Science, "  Science - ", object};
        default:
            return {};
    }
}

InfoDialogChoice CLexariumTree::ChoosePlanet(CGameObject* object) {
    if (!object) return {};
    switch (object->m_nKind) {
        case KIND_RESOURCE:
            // A resource opens the mineral dialog from this tree, while ChooseCivilization would
            // pick the resource or ship hull dialog for the same object.
            return {InfoDialogKind::Mineral, "  Natural resource - ", object};
        case KIND_SURFACE_TYPE:
            return {InfoDialogKind::Surface, "  SurfaceType - ", object};
        default:
            return {};
    }
}
