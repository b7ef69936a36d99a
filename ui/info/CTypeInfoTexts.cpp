/*
 * Builds the sheets of the type dialogs: buildings, wonders, resources, ship hulls, minerals,
 * surfaces and sciences. A builder adds its fields with placeholder texts, picks the pictures from
 * the type's code and research state, and hands both to Open together with a function that fills
 * in the values. Open runs the sequence they share: test for a missing object, look up the
 * description, report file errors, fill, set the caption. When it stops early, the placeholders
 * are what the dialog shows. Science can also hand back which dialogs its buttons open, as chosen
 * by ScienceView.
 */
#include "ui/info/CTypeInfoTexts.h"

#include <functional>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/info/DescriptionReader.h"

namespace {

// A position past the end gives '\0', which matches none of the letters tested below, so short
// codes take the default branches.
char Letter(const std::string& code, std::size_t at) {
    return code.size() > at ? code[at] : '\0';
}

// Codes of one family share their first two characters.
bool SameFirstTwo(const std::string& a, const std::string& b) {
    // Codes shorter than two characters are compared whole: "a" matches "a" but not "ab".
    return a.substr(0, 2) == b.substr(0, 2);
}

// The icons lie in one row of "sys1", 14 pixels apart, so iconX is a multiple of 14: 0 is the
// first icon, 28 the third, 140 the eleventh.
InfoPicture Icon(int iconX, int x, int y) {
    return {"sys1", iconX, 0, 14, 14, x, y, true};
}

// The picture is named by the type's own code and is taken from its top left corner.
InfoPicture Own(const std::string& code, int w, int h, int x, int y) {
    return {code, 0, 0, w, h, x, y, true};
}

// Null covers three cases: no model, an empty code and a code the model does not find. Callers
// then leave their placeholders alone.
const CGameResource* FindResource(const std::string& code) {
    const CGameModel* model = Reg().m_pGameModel;
    return model && !code.empty() ? model->GetResource(code) : nullptr;
}

// Without a model the state is -1, which StateIconX shows with the same icon as states other than
// 0 and 1.
int BuildingState(const std::string& code) {
    const CGameModel* model = Reg().m_pGameModel;
    return model ? model->m_MapScience.GetBuildingScienceState(code) : -1;
}

// What a dialog's opening does around its own filling: the no-information
// text without an object or without a description, the lookup's messages,
// the caption after filling.
struct Opening {
    const char* dialog;  // the class named in the messages
    const char* noInfo;
    bool fillWithoutText = false;  // the building and wonder dialogs fill in any case
    // Switches the file, its directory and the record layout together: surface.dat of the game
    // directory instead of descrpt.dat of the turn directory.
    bool surfaceFile = false;
};

// The sheet is taken by value with its placeholders in place. For a null object only "Name"
// changes: no file is read, no pictures or caption are set and fill is not called, which is why
// builders may pass an empty function in that case.
InfoSheet Open(InfoSheet sheet, const Opening& how, const CGameObject* object, const std::string& code,
               const std::string& prefix, const std::function<void(InfoSheet&)>& fill,
               std::vector<InfoPicture> pictures) {
    if (!object) {
        sheet.Set("Name", how.noInfo);
        return sheet;
    }
    sheet.pictures = std::move(pictures);
    const std::string file = how.surfaceFile ? "surface.dat" : "descrpt.dat";
    // The first record of a code wins here, whereas the map point dialog takes the last, so a file
    // with duplicate codes can give the two dialogs different texts.
    const DescriptionResult found =
        how.surfaceFile ? ReadDescription(Reg().m_strGameDir, file, kSurfaceRecord, code, DescriptionMatch::First)
                        : ReadDescription(Reg().m_strTurnDir, file, kDescriptionRecord, code, DescriptionMatch::First);
    const std::string where = std::string("Error ") + how.dialog + "::OnInitDialog() - ";
    switch (found.status) {
        case DescriptionStatus::CannotOpen:
            platform::ShowMessage(where + "Can't open " + file + ".");
            break;
        case DescriptionStatus::Damaged:
            platform::ShowMessage(where + "Wrong " + file + ".");
            // Damage ends the opening even for dialogs that fill without a text: the pictures
            // stay, but "Name" keeps its placeholder and there is no caption.
            return sheet;
        default:
            break;
    }
    // An unreadable file, once reported, and a code without a record both end here, unless the
    // dialog fills without a text.
    if (found.status != DescriptionStatus::Found && !how.fillWithoutText) {
        sheet.Set("Name", how.noInfo);
        return sheet;
    }
    fill(sheet);
    sheet.description = found.text;
    sheet.caption = prefix + object->GetName();
    return sheet;
}

// The names of the types of a collection that share the first two code characters, each with a blank.
template <class Map>
std::string SameFamily(const Map& map, const std::string& code) {
    std::string line;
    for (const auto* entry : map)
        if (entry && SameFirstTwo(entry->m_strCode, code)) line += entry->m_strName + " ";
    return line;
}

// The caller must already have added these keys, normally through AddBuildCost.
void FillBuildCost(InfoSheet& s, const CGameBuildingType& t, const char* resourceKey) {
    s.Set("Name", t.m_strName);
    s.Set("Money Cost", Printf("%u", U16(t.m_nMoneyCost)));
    s.Set("Cost of build", Printf("%u", U16(t.m_nCostOfBuild)));
    // A type that needs no resource, or one the model cannot find, keeps the placeholder in both
    // the resource and the quantity field.
    if (const CGameResource* resource = FindResource(t.m_strResourceForBuild)) {
        s.Set(resourceKey, resource->m_strName);
        s.Set("Quantity of resources", Printf("%u", U16(t.m_nResourceQuantity)));
    }
}

// The initial text is what remains visible when Open stops early or no build resource is found;
// the wonder dialog passes an empty one, the others "-".
void AddBuildCost(InfoSheet& s, const char* initial) {
    s.Add("Name", initial);
    s.Add("Money Cost", initial);
    s.Add("Cost of build", initial);
    s.Add("Resource for build", initial);
    s.Add("Quantity of resources", initial);
}

// The first picture is the type's own, whose height differs between dialogs (36 or 24); the second
// shows the research state.
std::vector<InfoPicture> TypePictures(const std::string& code, int pictureH, int state) {
    return {Own(code, 48, pictureH, 17, 17), Icon(CTypeInfoTexts::StateIconX(state), 206, 17), Icon(14, 147, 17),
            Icon(56, 147, 28)};
}

}  // namespace

// State 0 gives 140 and state 1 gives 84; 98 stands for everything else, including the -1 of a
// missing model.
int CTypeInfoTexts::StateIconX(int state) {
    return state == 0 ? 140 : state == 1 ? 84 : 98;
}

InfoSheet CTypeInfoTexts::Building(const CGameBuildingType* type, const std::string& prefix) {
    InfoSheet s;
    AddBuildCost(s, "-");
    s.Add("Production ", "");
    // The label is left empty because it depends on the type; fill sets it to "Defence" or
    // "Productivity".
    s.fields.push_back({"Productivity", "", "-"});
    s.Add("Max people", "-");
    s.Add("Maintenance", "-");
    if (!type) return Open(s, {"CDlgInfoBuilding", "No Info about this building."}, type, {}, prefix, {}, {});
    const std::string& code = type->m_strCode;
    const char first = Letter(code, 0);
    // Offset of the department's icon in "sys1"; first letters not listed below use the icon at 0.
    int department = 0;
    switch (first) {
        case 'd': department = 14; break;
        case 'f': department = 70; break;
        case 'm': department = 112; break;
        case 'n': department = 126; break;
        case 'p': department = 42; break;
        case 's': department = 28; break;
        default: break;
    }
    std::vector<InfoPicture> pictures = TypePictures(code, 36, BuildingState(code));
    pictures.push_back(Icon(department, 68, 78));
    pictures.push_back(Icon(14, 68, 101));
    // Open calls this before it returns, so the captured pointer only has to last as long as the
    // call to Building.
    auto fill = [type, first](InfoSheet& sheet) {
        FillBuildCost(sheet, *type, "Resource for build");
        // What a building makes is not stored with it: it is derived from codes, as the resources
        // that share its first two characters. The key ends in a blank, which must match the one
        // added above.
        if (const CGameModel* model = Reg().m_pGameModel)
            sheet.Set("Production ", SameFamily(model->m_MapResource, type->m_strCode));
        const bool fort = first == 'f';
        sheet.SetLabel("Productivity", fort ? "Defence" : "Productivity");
        // A level of 5 reads "+5" for a fort and "5 per men" for other buildings.
        sheet.Set("Productivity", Printf(fort ? "+%u" : "%u per men", U16(type->m_nLevel)));
        sheet.Set("Max people", Printf("%u", U16(type->m_nMaxPeople)));
        sheet.Set("Maintenance", Printf("%u", U16(type->m_nMaintenance)));
    };
    return Open(s, {"CDlgInfoBuilding", "No Info about this building.", true}, type, code, prefix, fill, pictures);
}

InfoSheet CTypeInfoTexts::NonCityBuilding(const CGameBuildingType* type, const std::string& prefix) {
    InfoSheet s;
    AddBuildCost(s, "-");
    s.Add("Production ", "");
    s.fields.push_back({"Bonus", "", "-"});
    // fillWithoutText stays false here, so a type without a description shows only the
    // no-information text, unlike in the Building and Wonders dialogs.
    const Opening how{"CDlgInfoNonCityBuilding", "No Info about this building."};
    if (!type) return Open(s, how, type, {}, prefix, {}, {});
    const std::string& code = type->m_strCode;
    const char first = Letter(code, 0);
    // Codes starting with 'b' or 'r' share the road texts and a picture 36 high; the other
    // non-city types have one 24 high.
    const bool road = first == 'b' || first == 'r';
    auto fill = [type, first, road](InfoSheet& sheet) {
        FillBuildCost(sheet, *type, "Resource for build");
        const unsigned bonus = U16(type->GetBonus());
        if (road) {
            sheet.Set("Production ", " Add all bonuses");
            // The level goes into the label and the bonus into the value: level 3 and bonus 20
            // give "Ground Move    3" next to "Bonus +20 %".
            sheet.SetLabel("Bonus", Printf("Ground Move    %u", U16(type->m_nLevel)));
            sheet.Set("Bonus", Printf("Bonus +%u %%", bonus));
        } else if (first == 'g' || first == 'h') {
            // Types with first letters other than these and the road ones keep the empty label and
            // the "-".
            sheet.Set("Production ", first == 'g' ? " Add bonus of mineral's production" : " Add food bonus");
            sheet.SetLabel("Bonus", "Bonus");
            sheet.Set("Bonus", Printf("+%u %%", bonus));
        }
    };
    return Open(s, how, type, code, prefix, fill, TypePictures(code, road ? 36 : 24, BuildingState(code)));
}

InfoSheet CTypeInfoTexts::Wonders(const CGameBuildingType* type, const std::string& prefix) {
    InfoSheet s;
    AddBuildCost(s, "");
    for (const char* key : {"Food bonus", "Money bonus", "Production bonus", "Science bonus"}) s.Add(key, "-");
    const Opening how{"CDlgInfoWonders", "No Info about this building.", true};
    if (!type) return Open(s, how, type, {}, prefix, {}, {});
    auto fill = [type](InfoSheet& sheet) {
        FillBuildCost(sheet, *type, "Resource for build");
        // The four values are the bonuses in this fixed order. They are printed signed, so -10
        // reads "-10%", and a zero keeps the "-".
        const std::pair<const char*, std::int16_t> bonuses[] = {{"Food bonus", type->m_nValue1},
                                                                {"Money bonus", type->m_nValue2},
                                                                {"Production bonus", type->m_nValue3},
                                                                {"Science bonus", type->m_nValue4}};
        for (const auto& [key, value] : bonuses)
            if (value != 0) sheet.Set(key, Printf("%d%%", value));
    };
    return Open(s, how, type, type->m_strCode, prefix, fill,
                TypePictures(type->m_strCode, 36, BuildingState(type->m_strCode)));
}

namespace {

// Shared by the resource and ship hull dialogs, so both must add these keys.
void FillProduction(InfoSheet& s, const CGameResource& r) {
    s.Set("Name", r.m_strName);
    s.Set("Money cost", Printf("%u", U16(r.m_nMoneyCost)));
    s.Set("Cost of production", Printf("%u", U16(r.m_nCostOfProduction)));
    if (const CGameResource* input = FindResource(r.m_strComponent)) {
        s.Set("Resource for produce", input->m_strName);
        s.Set("Quantity of resources", Printf("%u", U16(r.m_nComponentQuantity)));
    }
    // The reverse of "Production " in the building dialog: the building types whose codes share
    // the resource's first two characters.
    if (const CGameModel* model = Reg().m_pGameModel)
        s.Set("Produce in buildings", SameFamily(model->m_MapBuildingType, r.m_strCode));
}

}  // namespace

InfoSheet CTypeInfoTexts::Resource(const CGameResource* resource, const std::string& prefix) {
    InfoSheet s;
    for (const char* key : {"Name", "Money cost", "Cost of production", "Resource for produce",
                            "Quantity of resources", "Weight", "Support cost", "Attack", "Range", "Ammo", "Defence",
                            "Speed", "Carrying capacity", "Productivity"})
        s.Add(key, "-");
    s.Add("Produce in buildings", "");
    const Opening how{"CDlgInfoResource", "No Info about this resource."};
    if (!resource) return Open(s, how, resource, {}, prefix, {}, {});
    const CGameModel* model = Reg().m_pGameModel;
    // Resources and ship hulls ask for their state through different lookups, although both are
    // CGameResource objects.
    const int state = model ? model->m_MapScience.GetResourceScienceState(resource->m_strCode) : -1;
    auto fill = [resource](InfoSheet& sheet) {
        const CGameResource& r = *resource;
        FillProduction(sheet, r);
        sheet.Set("Weight", Printf("%u", U16(r.m_nWeight)));
        sheet.Set("Support cost", Printf("%u", U16(r.m_nSupportCost)));
        const char first = Letter(r.m_strCode, 0);
        // The four department parameters.
        const int p1 = r.m_nAttack, p2 = r.m_nRange, p3 = r.m_nAmmo, p4 = r.m_nDefence;
        // What the four parameters mean depends on the first letter. For 'a', 'c' and 'w' the
        // first is the attack and the fourth the defence, and both are shown even when zero.
        if (first == 'a' || first == 'c' || first == 'w') {
            sheet.Set("Attack", Printf("%d", p1));
            sheet.Set("Defence", Printf("%d", p4));
        }
        if (first == 'c' || first == 'w') {
            // Zero means the value does not apply, so the "-" stays.
            if (p2 != 0) sheet.Set("Range", Printf("%d", p2));
            if (p3 != 0) sheet.Set("Ammo", Printf("%u", U16(p3)));
        }
        // For 'e' the meaning shifts: the second parameter is the attack, the third the defence
        // and, below, the first the productivity. Parameters 4, 2, 1 therefore read Attack 2,
        // Defence 1, Productivity 4.
        if (first == 'e') {
            if (p2 != 0) sheet.Set("Attack", Printf("%d", p2));
            if (p3 != 0) sheet.Set("Defence", Printf("%d", p3));
        }
        if (first == 'e' || first == 'z') {
            if (r.m_nSpeed != 0) sheet.Set("Speed", Printf("%d", r.m_nSpeed));
            if (r.m_nCapacity != 0) sheet.Set("Carrying capacity", Printf("%d", r.m_nCapacity));
            if (p1 != 0) sheet.Set("Productivity", Printf("%d", p1));
        }
    };
    return Open(s, how, resource, resource->m_strCode, prefix, fill,
                {Own(resource->m_strCode, 48, 36, 17, 17), Icon(StateIconX(state), 206, 17), Icon(14, 147, 17),
                 Icon(0, 147, 28), Icon(0, 147, 78), Icon(14, 147, 119)});
}

InfoSheet CTypeInfoTexts::ShipHull(const CGameResource* resource, const std::string& prefix) {
    InfoSheet s;
    s.Add("Name", "-");
    s.Add("Money cost", "-");
    s.Add("Cost of production", "-");
    s.Add("Resource for produce", "");
    for (const char* key : {"Quantity of resources", "Cost of storing", "Damage", "Max crew", "Speed",
                            "Carrying capacity"})
        s.Add(key, "-");
    s.Add("Produce in buildings", "");
    const Opening how{"CDlgInfoShipHull", "No Info about this ship type."};
    if (!resource) return Open(s, how, resource, {}, prefix, {}, {});
    const CGameModel* model = Reg().m_pGameModel;
    const int state = model ? model->m_MapScience.GetShipTypeScienceState(resource->m_strCode) : -1;
    auto fill = [resource](InfoSheet& sheet) {
        const CGameResource& r = *resource;
        FillProduction(sheet, r);
        // Hulls reuse the resource fields under other names: the support cost is the cost of
        // storing, the attack the damage and the range the crew limit. Zeros are printed here
        // instead of leaving the "-".
        sheet.Set("Cost of storing", Printf("%u", U16(r.m_nSupportCost)));
        sheet.Set("Damage", Printf("%u", U16(r.m_nAttack)));
        sheet.Set("Max crew", Printf("%u", U16(r.m_nRange)));
        sheet.Set("Speed", Printf("%u", U16(r.m_nSpeed)));
        sheet.Set("Carrying capacity", Printf("%u", U16(r.m_nCapacity)));
    };
    return Open(s, how, resource, resource->m_strCode, prefix, fill,
                {Own(resource->m_strCode, 48, 36, 17, 15), Icon(StateIconX(state), 206, 17), Icon(14, 152, 17),
                 Icon(0, 152, 28), Icon(14, 152, 109)});
}

InfoSheet CTypeInfoTexts::Mineral(const CGameResource* resource, const std::string& prefix) {
    InfoSheet s;
    for (const char* key : {"Name", "Productivity", "Type"}) s.Add(key, "");
    const Opening how{"CDlgInfoMineral", "No Info about this natural resource."};
    if (!resource) return Open(s, how, resource, {}, prefix, {}, {});
    const std::string& code = resource->m_strCode;
    const char second = Letter(code, 1), third = Letter(code, 2);
    // The default background is the tile at (0, 0); the branches below only move the source
    // corner.
    InfoPicture ground{"sys8", 0, 0, 48, 24, 17, 22, true};
    // The background of the deposit; "!~1" names no natural resource but keeps its tile.
    if (code == "!~1") {
        ground.srcX = 96, ground.srcY = 24;
    } else if (second == 's') {
        // A code such as "xs1" takes the tile at (0, 24) and other 's' codes the one at (48, 24).
        ground.srcX = third == '1' ? 0 : 48, ground.srcY = 24;
    } else if (second == 'w') {
        // The row stays 0 here: "xw1" takes (336, 0), other 'w' codes (288, 0).
        ground.srcX = third == '1' ? 336 : 288;
    }
    auto fill = [resource, second](InfoSheet& sheet) {
        const CGameResource& r = *resource;
        sheet.Set("Name", r.m_strName);
        // The second number is the base plus the spread, not a stored maximum: 10 and 20 give
        // "10%-30%". A base of 0 reads "deposit" whatever the spread.
        sheet.Set("Productivity", r.m_nAttack != 0 ? Printf("%u%%-%u%%", U16(r.m_nAttack), U16(r.m_nAttack) + U16(r.m_nRange))
                                                   : std::string("deposit"));
        sheet.Set("Type", second == 'd' ? "Money" : second == 'p' ? "Food" : second == 'y' ? "Science" : "Mineral");
    };
    // Both pictures cover the same rectangle, so the background is listed before the mineral.
    return Open(s, how, resource, code, prefix, fill, {ground, Own(code, 48, 24, 17, 22)});
}

InfoSheet CTypeInfoTexts::Surface(const CGameSurfaceType* surface, const std::string& prefix) {
    InfoSheet s;
    for (const char* key : {"Name", "Ground Move", "Navy Move", "Defence", "Food Production", "Money Production",
                            "Industrial Production", "Science Production"})
        s.Add(key, "");
    Opening how{"CDlgInfoSurface", "No Info about this surface."};
    // Surfaces are described in surface.dat. If it cannot be opened, the user gets the message and
    // then the no-information text, as fillWithoutText stays false.
    how.surfaceFile = true;
    if (!surface) return Open(s, how, surface, {}, prefix, {}, {});
    std::vector<InfoPicture> pictures{{"sys8", surface->m_nPictureX, surface->m_nPictureY, 48, 24, 17, 22, true}};
    // Surfaces with a code starting with '-' get a second tile in the same rectangle, as in the
    // map point dialog.
    if (Letter(surface->m_strCode, 0) == '-') pictures.push_back({"sys8", 192, 24, 48, 24, 17, 22, true});
    auto fill = [surface](InfoSheet& sheet) {
        const CGameSurfaceType& t = *surface;
        // As in the map point dialog, a stored -1 reads as 0xFFFF and becomes "none".
        auto move = [](std::int16_t cost) { return U16(cost) == 0xFFFF ? std::string("none") : Printf("%u", U16(cost)); };
        sheet.Set("Name", t.m_strName);
        sheet.Set("Ground Move", move(t.m_nGroundMoveCost));
        sheet.Set("Navy Move", move(t.m_nNavyMoveCost));
        sheet.Set("Defence", Printf("%u", U16(t.m_nDefence)));
        sheet.Set("Food Production", Printf("%d%%", t.m_nFood));
        sheet.Set("Money Production", Printf("%d%%", t.m_nMoney));
        sheet.Set("Industrial Production", Printf("%d%%", t.m_nIndustry));
        sheet.Set("Science Production", Printf("%d%%", t.m_nScience));
    };
    return Open(s, how, surface, surface->m_strCode, prefix, fill, pictures);
}

// views is optional and receives one choice per "New ..." row, in row order.
InfoSheet CTypeInfoTexts::Science(const CGameScience* science, const std::string& prefix,
                                  InfoDialogChoice (*views)[4]) {
    InfoSheet s;
    s.Add("Name", "");
    for (const char* key : {"Cost Research", "New Resource", "New BuildingType", "New ShipType", "New Mineral"})
        s.Add(key, "-");
    // Cleared before any early return, so the caller finds empty choices, not old ones, when the
    // science or its description is missing.
    if (views)
        for (InfoDialogChoice& view : *views) view = {};
    const Opening how{"CDlgInfoScience", "No Info about this science."};
    if (!science) return Open(s, how, science, {}, prefix, {}, {});
    // Offset of the field's picture in "sys2", in steps of its width of 36: 's' is the second
    // picture and 'v' the sixth. Unlisted letters use the first.
    int field = 0;
    switch (Letter(science->m_strCode, 1)) {
        case 's': field = 36; break;
        case 'e': field = 72; break;
        case 'i': field = 108; break;
        case 'm': field = 144; break;
        case 'v': field = 180; break;
        default: break;
    }
    auto fill = [science, views](InfoSheet& sheet) {
        const CGameScience& c = *science;
        const CGameModel* model = Reg().m_pGameModel;
        sheet.Set("Name", c.m_strName);
        sheet.Set("Cost Research", Printf("%u", U16(c.m_nCost)));
        // The code is held by reference into the science, so the rows must not outlive this call.
        struct Row {
            const char* key;
            const std::string& code;
            const char* missing;
        };
        const Row rows[] = {{"New Resource", c.m_strNewResource, "No Info about new resource - "},
                            {"New BuildingType", c.m_strNewBuildingType, "No Info about new building - "},
                            {"New ShipType", c.m_strNewShipType, "No Inof about new ship type - "},
                            {"New Mineral", c.m_strNewMineral, "No Info about new mineral - "}};
        for (int i = 0; i < 4; ++i) {
            const Row& row = rows[i];
            if (row.code.empty()) continue;
            CGameObject* found = nullptr;
            if (model) {
                // Only row 1 is looked up among the building types; ship types and minerals are
                // found in the resource collection like ordinary resources.
                if (i == 1)
                    found = model->GetBuildingType(row.code);
                else
                    found = model->GetResource(row.code);
            }
            // A code the model does not find is shown in the row itself, after its message text,
            // and its view stays empty.
            sheet.Set(row.key, found ? found->GetName() : row.missing + row.code);
            // The row index doubles as the button number in ScienceView, so the order of rows and
            // the cases there must change together.
            if (views && found) (*views)[i] = ScienceView(i, found);
        }
    };
    // The state icon uses the state stored in the science itself, while the other dialogs look
    // theirs up through the model.
    return Open(s, how, science, science->m_strCode, prefix, fill,
                {{"sys2", field, 0, 36, 20, 17, 15, false}, Icon(StateIconX(science->m_nState), 209, 4),
                 Icon(28, 127, 25)});
}

InfoDialogChoice CTypeInfoTexts::ScienceView(int button, CGameObject* object) {
    switch (button) {
        case 0:
            return {InfoDialogKind::Resource, "  Resource - ", object};
        case 1: {
            // A null object, or one that is not a building type, gives a null pointer here and so
            // falls to the default branch with '\0'.
            const auto* type = dynamic_cast<const CGameBuildingType*>(object);
            // The first letter alone decides between the two building dialogs; wonders have no
            // case of their own here, unlike in ChooseCivilization.
            switch (type ? Letter(type->m_strCode, 0) : '\0') {
                case 'b':
                case 'g':
                case 'h':
                case 'r':
                case 'y':
                    return {InfoDialogKind::NonCityBuilding, "  Non-City Building Type - ", object};
                default:
                    return {InfoDialogKind::Building, "  City Building Type - ", object};
            }
        }
        case 2:
            return {InfoDialogKind::ShipHull, "  Ship Hull - ", object};
        case 3:
            return {InfoDialogKind::Mineral, "  Mineral - ", object};
        default:
            return {};
    }
}
