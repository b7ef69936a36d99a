// The city window on the demo world's capital, as the player opens it: what
// the capital holds for every page, and with TELONI_SHOTS set to a folder,
// the pictures of the window on each page, to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <set>

#include "DemoWorld.h"
#include "DemoWorldSuite.h"
#include "FakeHost.h"
#include "ScriptedMessages.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "ui/city/CArrayBuilding.h"
#include "ui/city/CCityFrame.h"
#include "ui/city/CDlgRouteTrade.h"
#include "ui/city/CCityPropertyPageBuild.h"
#include "ui/city/CCityPropertyPageSupport.h"
#include "ui/city/CCityPropertyPageTrade.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/ModalRun.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/reports/CDlgReportCityBuilding.h"

namespace {

// The model's pictures are the demo's own.
class PictureHost : public FakeHost {
public:
    // Holds the pictures by reference, so the CScreenBitmap must outlive the host.
    PictureHost(CRegistry& registry, CScreenBitmap& bitmaps) : FakeHost(registry), m_Bitmaps(bitmaps) {}
    CBitBuffer* GetBitBuf(const std::string& name) override { return m_Bitmaps.GetBitBuf(name); }

private:
    CScreenBitmap& m_Bitmaps;
};

class DemoCityWindow : public DemoWorldSuite {
protected:
    // The demo folders are set before the pictures and the model are read from them, and the
    // cities are recalculated after both the game and the turn data are in. The checks are EXPECT
    // because GoogleTest's ASSERT macros return from the function and do not compile in a
    // constructor.
    DemoCityWindow() {
        registry->m_pGameModel = &model;
        UseDemoFolders(*registry, folder->path());
        bitmaps.ReadBitmaps();
        registry->m_pScreenBitmap = &bitmaps;
        EXPECT_TRUE(model.InitGameBase());
        EXPECT_TRUE(model.InitTurnBase());
        model.RecalcMyCities();
    }
    // The events are processed even when no folder is set, so layout and painting run on each page
    // in every test run, and only the saving depends on TELONI_SHOTS.
    static void Shoot(QWidget& window, const std::string& name) {
        QApplication::processEvents();
        const QByteArray shots = qgetenv("TELONI_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(shots));
        window.grab().toImage().save(QString::fromLocal8Bit(shots) + "/city-" + QString::fromStdString(name) + ".png");
    }

    // The order matters: host is built from registry and bitmaps, so both stand above it. Members
    // are destroyed in reverse, so host goes before what it refers to.
    CScopedRegistry registry;
    CScreenBitmap bitmaps;
    CGameModel model;
    PictureHost host{*registry, bitmaps};
    ScriptedMessages messages;
};

// The texts of a combo box, top to bottom.
std::vector<std::string> Items(const QComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i).toStdString());
    return items;
}

}  // namespace

// Guards the demo data itself, so that a change to it cannot quietly leave a page of the capital
// with nothing to show.
TEST_F(DemoCityWindow, TheCapitalHoldsSomethingForEveryPage) {
    CGameCity* capital = model.GetCity("tel1");
    ASSERT_NE(capital, nullptr);
    std::set<char> letters;
    bool idleConstruction = false;
    for (const CGameBuilding* b : model.m_MapBuilding) {
        if (b->m_strCityId != "tel1") continue;
        letters.insert(b->m_strType[0]);
        // Looks for a building that is unfinished and has nobody working on it. One in the capital
        // is enough.
        idleConstruction |= !b->m_bFinished && b->m_nPeople == 0;
    }
    for (char letter : {'n', 'm', 'j', 'q', 'i', 'v', 'p', 'd', 's', 'f', 'w'})
        EXPECT_TRUE(letters.contains(letter)) << letter;
    EXPECT_TRUE(idleConstruction);
    CArrayBuilding production;
    production.InitProductionBuildings(&model, capital);
    EXPECT_GT(production.GetSize(), 7) << "more than the page shows at once";
    int fields = 0;
    // Each branch with a research adds one, so at least five of the six must be under way.
    for (char branch : {'n', 's', 'e', 'i', 'm', 'v'}) fields += !capital->GetResearch(branch).empty();
    EXPECT_GE(fields, 5);
    bool village = false;
    // Any city of the player with at most 100 people counts, not just those near the capital.
    for (const CGameCity* city : model.m_MapCity)
        village |= city->GetOwnerId() == kDemoPlayer && city->m_nPopulation <= 100;
    EXPECT_TRUE(village);
}

TEST_F(DemoCityWindow, EveryPageOfTheCapitalIsShown) {
    // Created with new and without a parent. It is taken down by DestroyWindow and the deferred
    // delete at the end of the test, not by a scope.
    auto* window = new CCityFrame(nullptr);
    registry->g_pCityFrame = window;
    ASSERT_TRUE(window->Create(model.GetCity("tel1"), nullptr));
    // rfind from position 0 gives 0 only when the title begins with this text, so it serves as a
    // check of the start.
    EXPECT_EQ(window->windowTitle().toStdString().rfind("  Telonia (", 0), 0u);
    EXPECT_NE(window->windowTitle().indexOf(" - Capital of "), -1);
    CCityPropertySheet* sheet = window->GetSheet();
    for (int page = 0; page < CCityPropertySheet::kPageCount; ++page) {
        // Disabled tabs are passed over, so the pictures' numbers can have gaps.
        if (!sheet->isTabEnabled(page)) continue;
        sheet->SetActivePage(page);
        Shoot(*window, std::to_string(page));
    }
    auto* build = static_cast<CCityPropertyPageBuild*>(sheet->GetPage(CCityPropertySheet::kBuild));
    EXPECT_GT(build->TypeBox()->count(), 0);
    EXPECT_GT(build->Materials()->columnCount(), 3);
    auto* support = static_cast<CCityPropertyPageSupport*>(sheet->GetPage(CCityPropertySheet::kSupport));
    std::set<std::string> types;
    for (int row = 0; row < support->List()->GetItemCount(); ++row)
        types.insert(support->List()->GetItemText(row, 3).toStdString());
    for (const char* type : {"War", "Colonist", "Grain", "Merchant"}) EXPECT_TRUE(types.contains(type)) << type;
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
    window->DestroyWindow();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletes when no event loop runs, so they are sent
    // here by hand. The window must be gone before the fixture's model and registry are, and its
    // end also clears g_pCurrentCity.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry->g_pCurrentCity, nullptr);
}


TEST_F(DemoCityWindow, TheTradeRouteRequestOffersFoodGoodsAndMoney) {
    auto* window = new CCityFrame(nullptr);
    registry->g_pCityFrame = window;
    CGameCity* capital = model.GetCity("tel1");
    ASSERT_TRUE(window->Create(capital, nullptr));
    CCityPropertySheet* sheet = window->GetSheet();
    sheet->SetActivePage(CCityPropertySheet::kTrade);
    auto* page = static_cast<CCityPropertyPageTrade*>(sheet->GetPage(CCityPropertySheet::kTrade));
    // Returns with the dialog still open, which is why it can be fetched and photographed right
    // after.
    page->OnNew();
    CDlgRouteTrade* trade = page->TradeDialog();
    ASSERT_NE(trade, nullptr);
    Shoot(*trade, "trade-route-request");
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
    const std::vector<std::string> outgoing = Items(*trade->Outgoing());
    const std::vector<std::string> incoming = Items(*trade->Incoming());
    // More than two entries means at least one good between Food at the top and Money at the
    // bottom. It also makes front and back below valid.
    ASSERT_GT(outgoing.size(), 2u);
    ASSERT_GT(incoming.size(), 2u);
    // What the capital gives is listed with the amount at hand in brackets, while the incoming
    // side has bare names.
    EXPECT_EQ(outgoing.front(), "Food(" + std::to_string(capital->m_nFoodBalance) + ")");
    EXPECT_EQ(outgoing.back(), "Money(" + std::to_string(capital->m_nMoneyWithoutOverhead) + ")");
    EXPECT_EQ(incoming.front(), "Food");
    EXPECT_EQ(incoming.back(), "Money");
    window->DestroyWindow();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DemoCityWindow, TheCapitalsIndustryWorksTheDepositsAroundIt) {
    std::string quantity = "no row";
    // Reads the report's list while the dialog would be running, then ends it as Rejected. It has
    // to be in place before DoModal, which would otherwise wait for a player.
    CScopedModalHook hook([&](QDialog& dialog) {
        const CListCtrlColumns* list = dialog.findChild<CListCtrlColumns*>("list");
        for (int row = 0; list && row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 0) == "Iron works") quantity = list->GetItemText(row, 5).toStdString();
        return int(QDialog::Rejected);
    });
    CDlgReportCityBuilding report;
    report.DoModal();
    // atoi reads "no row" as 0, so a report without the Iron works fails here too, and the message
    // shows which of the two it was.
    EXPECT_GT(std::atoi(quantity.c_str()), 0) << "Quantity of the Iron works: " << quantity;

    // The Build page's materials: what the industry makes, the deposits it works and how rich they are.
    auto* window = new CCityFrame(nullptr);
    registry->g_pCityFrame = window;
    ASSERT_TRUE(window->Create(model.GetCity("tel1"), nullptr));
    window->GetSheet()->SetActivePage(CCityPropertySheet::kBuild);
    auto* build = static_cast<CCityPropertyPageBuild*>(window->GetSheet()->GetPage(CCityPropertySheet::kBuild));
    const CListCtrlColumns& materials = *build->Materials();
    // Asserted first, because the cells of row 0 are read next.
    ASSERT_EQ(materials.GetItemCount(), 1);
    EXPECT_EQ(materials.GetItemText(0, 0), "Iron");
    EXPECT_EQ(materials.GetItemText(0, 2), "Iron ore");
    // atoi takes the leading digits, so text after the number does not matter.
    EXPECT_GT(std::atoi(materials.GetItemText(0, 3).toStdString().c_str()), 0) << materials.GetItemText(0, 3).toStdString();
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
    window->DestroyWindow();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
