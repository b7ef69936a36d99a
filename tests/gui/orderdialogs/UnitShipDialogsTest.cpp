// The load-ship, caravan-price and buy-caravan dialogs as the player meets
// them through the program's prompt, and the money icons of the last one.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "DialogDriving.h"
#include "UnitShipWorld.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/controls/CUpDown.h"
#include "ui/orderdialogs/CDialogPrompt.h"
#include "ui/orderdialogs/CDlgBuyCaravan.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace {

// Plays the load-ship, caravan-price and buy-caravan dialogs through CDialogPrompt and checks what
// the prompt returns or writes into the model. Modal hooks act for the player, with Enter and Text
// as the helpers that fill and read fields by object name. A prompt call blocks until its hook
// returns, so checks of the dialog sit inside the hook and checks of the answer follow the call.
// The last test runs the buy-caravan dialog without the prompt and looks for its icons in a
// grabbed picture.
class UnitShipDialogs : public UnitShipTest {
protected:
    CDialogPrompt dialogs{nullptr};
};

// The player's typing into a field, then the end of the entry.
void Enter(QDialog& dialog, const char* name, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(name);
    // A missing field ends this helper only; the calling hook goes on.
    ASSERT_NE(edit, nullptr) << name;
    // The old content is selected first, so the typed text replaces it instead of being added to
    // it.
    edit->selectAll();
    TypeInto(edit, text);
    // Typed keys alone do not finish an entry, which takes Return or a loss of focus. The signal
    // is emitted so that the dialog takes over the value.
    emit edit->editingFinished();
}

// Reads an input field or, failing that, a label of the same name. A name found in neither gives
// "?", so the comparison fails instead of dereferencing null.
QString Text(QDialog& dialog, const char* name) {
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) return edit->text();
    if (auto* label = dialog.findChild<QLabel*>(name)) return label->text();
    return "?";
}

TEST_F(UnitShipDialogs, LoadShipRefusesAFullShipAndLoadsAFreeOne) {
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Load Ship");
        auto* ships = running.findChild<QListWidget*>("ships");
        if (ships == nullptr || ships->count() != 2) return -1;
        EXPECT_EQ(ships->item(1)->text(), "*** Boat (50)");
        EXPECT_EQ(Text(running, "weight"), "60");
        // The unit weighs 60 and this entry shows 50, so ok is refused with a message. The run
        // then continues with row 0, whose ship is the answer.
        ships->setCurrentRow(1);
        ::Click(running, "ok");
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No free cargo for this unit."});
        EXPECT_FALSE(running.isVisible() && running.result() == QDialog::Accepted);
        ships->setCurrentRow(0);
        ::Click(running, "ok");
        return running.result();
    });
    EXPECT_EQ(dialogs.AskLoadShip(*model->GetUnit("abcu12")), model->GetShip("abcs7"));
}

TEST_F(UnitShipDialogs, CaravanPriceIsTypedSteppedAndKept) {
    CGameUnit* caravan = model->GetUnit("abcc6");
    {
        // The block ends this hook's life before the next one is installed.
        CScopedModalHook hook([&](QDialog& running) {
            EXPECT_EQ(running.windowTitle(), "  Set Caravan Price");
            EXPECT_EQ(Text(running, "price"), "2.50");
            EXPECT_EQ(Text(running, "owner"), "Rome");
            EXPECT_EQ(running.findChild<QAbstractButton*>("cancel"), nullptr);
            Enter(running, "price", "12.345");
            // The third decimal of the typed 12.345 is dropped. One step up then adds 0.01, and
            // the resulting 12.35 is what ok stores in the caravan.
            EXPECT_EQ(Text(running, "price"), "12.34");
            running.findChild<CUpDown*>("spin")->stepBy(+1);
            EXPECT_EQ(Text(running, "price"), "12.35");
            ::Click(running, "ok");
            return running.result();
        });
        EXPECT_TRUE(dialogs.AskCaravanPrice(*caravan));
        EXPECT_FLOAT_EQ(caravan->m_fPrice, 12.35f);
    }
    {
        CScopedModalHook hook([&](QDialog& running) {
            ::Click(running, "keeping");
            // Choosing to keep the caravan disables the price field, and ok then stores a price of
            // 0.
            EXPECT_FALSE(running.findChild<QLineEdit*>("price")->isEnabled());
            ::Click(running, "ok");
            return running.result();
        });
        EXPECT_TRUE(dialogs.AskCaravanPrice(*caravan));
        EXPECT_EQ(caravan->m_fPrice, 0.0f);
    }
    CScopedModalHook escape([&](QDialog& running) {
        ::Click(running, "keeping");
        // The dialog has no cancel button, so the player leaves it with Escape, for which QDialog
        // calls reject. The prompt then answers false.
        running.reject();
        return running.result();
    });
    EXPECT_FALSE(dialogs.AskCaravanPrice(*caravan));
    EXPECT_EQ(caravan->m_fPrice, 0.0f);
}

TEST_F(UnitShipDialogs, BuyCaravanHoldsTheOfferWithinTheBuyersMoney) {
    // The city gets ample money and the government just 100, so changing the buyer is what brings
    // the limit into play.
    model->GetCity("abc2")->m_nMoney = 100000;
    model->GetGovernment("abc")->m_nAvailableMoney = 100;
    CScopedModalHook hook([&](QDialog& running) {
        EXPECT_EQ(running.windowTitle(), "  Buy Caravan");
        auto* buyer = running.findChild<QComboBox*>("buyer");
        if (buyer == nullptr || buyer->count() != 2) return -1;
        EXPECT_EQ(buyer->itemText(0), "Ostia");
        EXPECT_EQ(Text(running, "quantity"), "50");
        EXPECT_EQ(Text(running, "caravanPrice"), "  3.00");
        buyer->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to make the
        // dialog recalculate for the government.
        emit buyer->activated(1);
        // At 3.00 apiece, 100 pays for 33.3 units, so the quantity falls from 50 to 33. The cost
        // label shows the full 100, not 33 * 3.00 = 99.
        EXPECT_EQ(Text(running, "quantity"), "33");
        EXPECT_EQ(Text(running, "cost"), "    100.00");
        running.findChild<CUpDown*>("quantitySpin")->stepBy(+1);
        EXPECT_EQ(Text(running, "quantity"), "34");
        Enter(running, "quantity", "20");
        // 20 units at 0.50 come to 10, well within the 100, so both typed values are kept and
        // reach the answer.
        Enter(running, "price", "0.50");
        EXPECT_EQ(Text(running, "price"), "0.50");
        ::Click(running, "ok");
        return running.result();
    });
    const std::optional<BuyCaravanChoice> choice = dialogs.AskBuyCaravan(*model->GetUnit("qqqc1"));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->m_pBuyer, model->GetGovernment("abc"));
    EXPECT_EQ(choice->m_nQuantity, 20);
    EXPECT_FLOAT_EQ(choice->m_fPrice, 0.5f);
}

TEST_F(UnitShipDialogs, TheMoneyIconStandsBesideMoneyAndCost) {
    CScreenBitmap pictures;
    pictures.m_pSys1 = new CBitBuffer(60, 20);
    QImage& sheet = pictures.m_pSys1->Image();
    sheet.fill(QColor(255, 0, 0));
    for (int x = 14; x < 28; ++x)
        for (int y = 0; y < 14; ++y) sheet.setPixelColor(x, y, QColor(0, 200, 0));
    pictures.m_pSys1->Changed();
    reg->m_pScreenBitmap = &pictures;

    CDlgBuyCaravan dialog;
    // The dialog is built here without the prompt, so the caravan has to be handed to its logic
    // before DoModal.
    dialog.m_Logic.m_pCaravan = model->GetUnit("qqqc1");
    QImage shot;
    CScopedModalHook hook([&](QDialog& running) {
        running.show();
        shot = running.grab().toImage();
        return QDialog::Rejected;
    });
    dialog.DoModal();
    ASSERT_FALSE(shot.isNull());
    const double scale = shot.devicePixelRatio();
    const CDialogUnits units(dialog);
    for (const QPoint& corner : {units.ToPixels(66, 89), units.ToPixels(66, 140)}) {
        EXPECT_EQ(shot.pixelColor((corner + QPoint(7, 7)) * scale), QColor(0, 200, 0));
        // Two pixels to the left of the icon the green must be absent, which fixes where its left
        // edge lies.
        EXPECT_NE(shot.pixelColor((corner + QPoint(-2, 7)) * scale), QColor(0, 200, 0));
    }
    // The registry entry points to a local object and is cleared while that object still exists.
    reg->m_pScreenBitmap = nullptr;
}

}  // namespace
