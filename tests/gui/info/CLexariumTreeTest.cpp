/*
 * Checks how the type collections of the model are sorted into the two lexarium trees, and which
 * information dialog a chosen entry opens. A tree is a list of roots with groups below them and
 * items below those; the letters of a code select the group. Items carry a kind and a code instead
 * of a pointer, and Find looks the object up again when it is needed.
 */
#include "ui/info/CLexariumTree.h"

#include <gtest/gtest.h>

#include "InfoWorld.h"

namespace {

// "group: item item ..." per group, in tree order.
std::vector<std::string> Outline(const LexariumItem& root) {
    std::vector<std::string> lines;
    // The root's own text is left out and tested separately. An empty group still gives a line,
    // such as "Sea:".
    for (const LexariumItem& group : root.children) {
        std::string line = group.text + ":";
        for (const LexariumItem& item : group.children) line += " " + item.text;
        lines.push_back(line);
    }
    return lines;
}

class CLexariumTreeTest : public InfoWorld {};

TEST_F(CLexariumTreeTest, CivilizationGroupsEveryLetterInCollectionOrder) {
    // The second letter selects the science group. "sn2" comes late on purpose: it must join "sn1"
    // under Natural, behind it, and not open a new group.
    for (const char* code : {"sn1", "ss1", "se1", "si1", "sm1", "sv1", "sn2", "sx1"}) Science(code, code);
    // Building types go by their first letter, and several letters can share a group. "00ct" and
    // the empty code land in no group, not even Other.
    for (const char* code : {"s1", "a1", "e1", "i1", "w1", "z1", "m1", "d1", "n1", "p1", "c1", "v1", "f1", "b1",
                             "r1", "y1", "h1", "g1", "q1", "t1", "00ct", ""})
        Type(code, code);
    // "00arm" and the natural resource "xd1" must stay out of this tree, while the unlisted letter
    // of "k1" sends it to Other.
    for (const char* code : {"a1", "c1", "d1", "i1", "m1", "n1", "p1", "e1", "z1", "v1", "w1", "00arm", "xd1", "k1",
                             "w2"})
        Resource(code, code);
    const std::vector<LexariumItem> roots = CLexariumTree::Civilization();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0].text, "Sciences");
    EXPECT_EQ(Outline(roots[0]), (std::vector<std::string>{"Natural: sn1 sn2", "Social: ss1", "Economic: se1",
                                                           "Engineering: si1", "Military: sm1", "Navy: sv1",
                                                           "Other: sx1"}));
    EXPECT_EQ(roots[1].text, "Buildings");
    EXPECT_EQ(Outline(roots[1]),
              (std::vector<std::string>{"Science Buildings: s1", "Work Buildings: a1 e1 i1 w1 z1",
                                        "Social Buildings: m1", "Money Buildings: d1", "Health Buildings: n1",
                                        "Food Buildings: p1", "Sea Buildings: c1 v1", "Fortifications: f1",
                                        "Roads & Bridges: b1 r1 y1", "Irrigations: h1", "Mines: g1",
                                        "City Wonders: q1", "Other: t1"}));
    EXPECT_EQ(roots[2].text, "Resources");
    EXPECT_EQ(Outline(roots[2]),
              (std::vector<std::string>{"Materials: d1 i1 m1 n1 p1", "Weapons: w1 w2", "Armors: a1",
                                        "Equipments: e1 z1", "Navy Weapons: c1", "Ship Hulls: v1", "Other: k1"}));
    // The whole build, with all its odd codes, raises exactly one message.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Wrong Department in CDlgLexarium::OnInitDialog()."});
    // The second group under Resources is Weapons, and its first item is "w1".
    const LexariumItem& sword = roots[2].children[1].children[0];
    EXPECT_EQ(sword.kind, KIND_RESOURCE);
    EXPECT_EQ(sword.code, "w1");
    EXPECT_EQ(sword.icon, 2);
    // Groups have a kind of their own, so a chosen group cannot be mistaken for a science.
    EXPECT_EQ(roots[0].children[0].kind, KIND_ORDER);
}

TEST_F(CLexariumTreeTest, EmptyModelShowsEveryGroupAndNoOther) {
    const std::vector<LexariumItem> roots = CLexariumTree::Civilization();
    // Fixed groups are there even with nothing in them, but Other is added on demand: the full
    // model above gives 7, 13 and 7 groups, the empty one 6, 12 and 6.
    EXPECT_EQ(roots[0].children.size(), 6u);
    EXPECT_EQ(roots[1].children.size(), 12u);
    EXPECT_EQ(roots[1].children.back().text, "City Wonders");
    EXPECT_EQ(roots[2].children.size(), 6u);
    const std::vector<LexariumItem> planet = CLexariumTree::Planet();
    EXPECT_EQ(Outline(planet[0]), (std::vector<std::string>{"Ground:", "Ground with river:", "Sea:"}));
    EXPECT_EQ(Outline(planet[1]), (std::vector<std::string>{"Science:", "Production:", "Food:", "Money:"}));
}

TEST_F(CLexariumTreeTest, PlanetGroupsSurfacesAndNaturalResources) {
    // A minus sign puts a surface under river ground even when a zero follows, as in "-0"; "+0" is
    // sea. "+b" ends in Other, while the bare "b" and "r" are not listed at all.
    for (const char* code : {"+1", "b", "-2", "+0", "r", "+b", "+2", "-0"}) Surface(code, code);
    // Only codes starting with x count as natural resources, so "w1" must not show up. The second
    // letter picks the group, and both s and w mean Production.
    for (const char* code : {"xd1", "xp1", "xy1", "xs1", "w1", "xw2"}) Resource(code, code);
    const std::vector<LexariumItem> roots = CLexariumTree::Planet();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].text, "Surfaces");
    EXPECT_EQ(Outline(roots[0]),
              (std::vector<std::string>{"Ground: +1 +2", "Ground with river: -2 -0", "Sea: +0", "Other: +b"}));
    EXPECT_EQ(roots[0].children[2].children[0].icon, 3);
    EXPECT_EQ(roots[1].text, "Natural Resources");
    EXPECT_EQ(Outline(roots[1]),
              (std::vector<std::string>{"Science: xy1", "Production: xs1 xw2", "Food: xp1", "Money: xd1"}));
    EXPECT_EQ(roots[1].children[3].children[0].icon, 8);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CLexariumTreeTest, ChosenDialogAndPrefixByKind) {
    struct Case {
        CGameObject* object;
        bool planet;
        InfoDialogKind kind;
        const char* prefix;
    };
    // The planet flag matters as much as the object: a surface has no dialog from the civilization
    // tree, and a science has none from the planet tree. "fw" and "q1" share a prefix but open
    // different dialogs.
    const Case cases[] = {
        {&Type("r1", "Road"), false, InfoDialogKind::NonCityBuilding, "  Non-City Building Type - "},
        {&Type("t1", "Tower"), false, InfoDialogKind::NonCityBuilding, "  Non-City Building Type - "},
        {&Type("q1", "Colossus"), false, InfoDialogKind::Wonders, "  City Building Type - "},
        {&Type("fw", "Wall"), false, InfoDialogKind::Building, "  City Building Type - "},
        {&Resource("v1", "Galley"), false, InfoDialogKind::ShipHull, "  Ship Hull - "},
        {&Resource("w1", "Sword"), false, InfoDialogKind::Resource, "  Resource - "},
        {&Science("sn1", "Farming"), false, InfoDialogKind::Science, "  Science - "},
        {&Resource("xd1", "Gold"), true, InfoDialogKind::Mineral, "  Natural resource - "},
        {&Surface("+1", "Plains"), true, InfoDialogKind::Surface, "  SurfaceType - "},
        {&Surface("+2", "Hills"), false, InfoDialogKind::None, ""},
        {&Science("sn2", "Forests"), true, InfoDialogKind::None, ""},
        {nullptr, false, InfoDialogKind::None, ""},
    };
    for (const Case& c : cases) {
        // The last case has no object, so its name cannot be read for the trace.
        SCOPED_TRACE(c.object ? c.object->GetName() : "none");
        const InfoDialogChoice choice =
            c.planet ? CLexariumTree::ChoosePlanet(c.object) : CLexariumTree::ChooseCivilization(c.object);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.prefix, c.prefix);
    }
    // Items find their types again by kind and code; a removed type is gone.
    EXPECT_EQ(CLexariumTree::Find(KIND_SURFACE_TYPE, "+1"), model.m_MapSurfaceType.Lookup("+1"));
    EXPECT_EQ(CLexariumTree::Find(KIND_SCIENCE, "sn1"), model.m_MapScience.Lookup("sn1"));
    // Because Find asks the model each time, an item kept from before the removal yields null, not
    // a stale pointer.
    model.m_MapScience.Remove("sn1");
    EXPECT_EQ(CLexariumTree::Find(KIND_SCIENCE, "sn1"), nullptr);
    EXPECT_EQ(CLexariumTree::Find(KIND_ORDER, ""), nullptr);
}

}  // namespace
