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
#include "ui/city/CCityPropertyPageBuild.h"
#include "ui/city/CCityPropertyPageSupport.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// The model's pictures are the demo's own.
class PictureHost : public FakeHost {
public:
    PictureHost(CRegistry& registry, CScreenBitmap& bitmaps) : FakeHost(registry), m_Bitmaps(bitmaps) {}
    CBitBuffer* GetBitBuf(const std::string& name) override { return m_Bitmaps.GetBitBuf(name); }

private:
    CScreenBitmap& m_Bitmaps;
};

class DemoCityWindow : public DemoWorldSuite {
protected:
    DemoCityWindow() {
        registry->m_pGameModel = &model;
        UseDemoFolders(*registry, folder->path());
        bitmaps.ReadBitmaps();
        registry->m_pScreenBitmap = &bitmaps;
        EXPECT_TRUE(model.InitGameBase());
        EXPECT_TRUE(model.InitTurnBase());
        model.RecalcMyCities();
    }
    static void Shoot(QWidget& window, const std::string& name) {
        QApplication::processEvents();
        const QByteArray shots = qgetenv("TELONI_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(shots));
        window.grab().toImage().save(QString::fromLocal8Bit(shots) + "/city-" + QString::fromStdString(name) + ".png");
    }

    CScopedRegistry registry;
    CScreenBitmap bitmaps;
    CGameModel model;
    PictureHost host{*registry, bitmaps};
    ScriptedMessages messages;
};

}  // namespace

TEST_F(DemoCityWindow, TheCapitalHoldsSomethingForEveryPage) {
    CGameCity* capital = model.GetCity("tel1");
    ASSERT_NE(capital, nullptr);
    std::set<char> letters;
    bool idleConstruction = false;
    for (const CGameBuilding* b : model.m_MapBuilding) {
        if (b->m_strCityId != "tel1") continue;
        letters.insert(b->m_strType[0]);
        idleConstruction |= !b->m_bFinished && b->m_nPeople == 0;
    }
    for (char letter : {'n', 'm', 'j', 'q', 'i', 'v', 'p', 'd', 's', 'f', 'w'})
        EXPECT_TRUE(letters.contains(letter)) << letter;
    EXPECT_TRUE(idleConstruction);
    CArrayBuilding production;
    production.InitProductionBuildings(&model, capital);
    EXPECT_GT(production.GetSize(), 7) << "more than the page shows at once";
    int fields = 0;
    for (char branch : {'n', 's', 'e', 'i', 'm', 'v'}) fields += !capital->GetResearch(branch).empty();
    EXPECT_GE(fields, 5);
    bool village = false;
    for (const CGameCity* city : model.m_MapCity)
        village |= city->GetOwnerId() == kDemoPlayer && city->m_nPopulation <= 100;
    EXPECT_TRUE(village);
}

TEST_F(DemoCityWindow, EveryPageOfTheCapitalIsShown) {
    auto* window = new CCityFrame(nullptr);
    registry->g_pCityFrame = window;
    ASSERT_TRUE(window->Create(model.GetCity("tel1"), nullptr));
    EXPECT_EQ(window->windowTitle().toStdString().rfind("  Telonia (", 0), 0u);
    EXPECT_NE(window->windowTitle().indexOf(" - Capital of "), -1);
    CCityPropertySheet* sheet = window->GetSheet();
    for (int page = 0; page < CCityPropertySheet::kPageCount; ++page) {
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
    EXPECT_TRUE(messages.Empty()) << messages.Texts().front();
    window->DestroyWindow();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry->g_pCurrentCity, nullptr);
}
