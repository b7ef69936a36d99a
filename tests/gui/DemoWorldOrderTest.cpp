// View Order on the demo world at turn 1: the groups on standing routes have
// their automatic moves in the order, and the list shows them.

#include <gtest/gtest.h>

#include <QDialog>

#include "FrameWorld.h"
#include "MakeDemoWorld.h"
#include "orders/COrderSystem.h"
#include "ui/ModalRun.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/frame/CMainFrame.h"

namespace {

using DemoWorldOrder = FrameWorld;

TEST_F(DemoWorldOrder, ViewOrderListsTheRouteMoves) {
    MakeDemoWorld(dir.path());
    std::unique_ptr<CMainFrame> frame = OpenFrame();
    const std::size_t items = frame->GetOrderSystem()->m_OrderList.size();
    ASSERT_GT(items, 0u);
    std::vector<std::string> rows;
    CScopedModalHook hook([&rows](QDialog& dialog) {
        auto* list = dialog.findChild<CListCtrlColumns*>("orders");
        EXPECT_NE(list, nullptr);
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i, 0).toStdString() + " " + list->GetItemText(i, 2).toStdString());
        dialog.reject();
        return dialog.result();
    });
    frame->OnCommand(frame::ID_ORDERS_VIEWORDER);
    ASSERT_EQ(rows.size(), items);
    for (const std::string& row : rows) {
        EXPECT_TRUE(row.rfind("Army Move ", 0) == 0 || row.rfind("Fleet Move ", 0) == 0) << row;
        EXPECT_NE(row.substr(row.size() - 2), " -") << row;  // each names its route
    }
    EXPECT_TRUE(messages.Texts().empty()) << ::testing::PrintToString(messages.Texts());
}

}  // namespace
