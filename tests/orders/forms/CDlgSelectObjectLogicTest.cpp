// The selection dialog's logic: rows sorted by label without regard to case,
// the first selected, "Select Item" without a row, and what Info opens.

#include "orders/forms/CDlgSelectObjectLogic.h"

#include <gtest/gtest.h>

#include "CityWorld.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"

namespace {

class SelectObjectLogic : public CityWorldTest {};

// Needs no open world: the cities are plain locals and serve just as distinct addresses.
TEST_F(SelectObjectLogic, RowsAreSortedByLabelWithEqualLabelsInListOrder) {
    CGameCity a, b, c, d;
    CDlgSelectObjectLogic dialog;
    dialog.m_ListChoice.Add(&a, "beta");
    dialog.m_ListChoice.Add(&b, "Alpha");
    dialog.m_ListChoice.Add(&c, "beta");
    dialog.m_ListChoice.Add(&d, "_x");  // '_' sorts after the upper-case letters, before the lower-case ones
    dialog.OnInitDialog();
    std::vector<CGameObject*> rows;
    for (const ChoiceEntry* row : dialog.Rows()) rows.push_back(row->m_pObject);
    // '_' is 95, between 'A' at 65 and 'a' at 97, so "_x" comes first only if labels are compared
    // in lower case. The two "beta" rows keep the order they were added in, a before c.
    EXPECT_EQ(rows, (std::vector<CGameObject*>{&d, &b, &a, &c}));
    EXPECT_EQ(dialog.m_nSelected, 0);
    // The selection counts sorted rows, not entries as added: index 3 is c here, while the fourth
    // entry added was d.
    dialog.m_nSelected = 3;
    EXPECT_TRUE(dialog.OnOK());
    EXPECT_EQ(dialog.m_pPicked, &c);
}

TEST_F(SelectObjectLogic, WithoutARowOkAndInfoAskForOne) {
    Open();
    CDlgSelectObjectLogic dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_nSelected, -1);
    EXPECT_FALSE(dialog.OnOK());
    dialog.OnInfo();
    // OnOK and OnInfo each ask once, hence the same text twice.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Select Item", "Select Item"}));
    EXPECT_EQ(messages.Requests()[0].caption, "Teloni");
    EXPECT_TRUE(host.DetailsShown().empty());
}

TEST_F(SelectObjectLogic, InfoOpensTheDialogOfTheRowsKind) {
    World w = CityWorld();
    // A second resource beside wa001, because the dialog depends on more than the object's class:
    // both come from GetResource, yet one opens the ship hull dialog and the other the resource
    // dialog.
    w.resources.push_back({.code = "va1", .name = "Hull"});
    Open(w);
    struct Case {
        CGameObject* object;
        bool shown;
        IGameHost::DetailsDialog dialog;
        const char* caption;
    };
    const Case cases[] = {
        {model->GetResource("va1"), true, IGameHost::DetailsDialog::ShipHull, "  Ship Hull - "},
        {model->GetResource("wa001"), true, IGameHost::DetailsDialog::Resource, "Resource - "},
        {model->GetScience("sn001"), true, IGameHost::DetailsDialog::Science, "Science - "},
        {model->GetCity("abc1"), false, {}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.object, nullptr);
        // The host keeps its list across the loop, so each case is measured against the count
        // before it.
        const std::size_t before = host.DetailsShown().size();
        CDlgSelectObjectLogic dialog;
        dialog.m_ListChoice.Add(c.object, "row");
        dialog.OnInitDialog();
        dialog.OnInfo();
        // Info stores the row's object as picked even for the city, which opens no dialog.
        EXPECT_EQ(dialog.m_pPicked, c.object);
        // An assertion that ends the test, since the checks below read the last entry and would
        // otherwise look at an earlier case's dialog.
        ASSERT_EQ(host.DetailsShown().size(), before + (c.shown ? 1u : 0u));
        if (!c.shown) continue;
        EXPECT_EQ(host.DetailsShown().back().dialog, c.dialog);
        EXPECT_EQ(host.DetailsShown().back().object, c.object);
        EXPECT_EQ(host.DetailsShown().back().caption, c.caption);
    }
}

}  // namespace
