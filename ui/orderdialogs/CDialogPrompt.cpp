/*
 * Puts the game's questions to the player as modal dialogs and hands back the answers. Apart from
 * the plain yes/no boxes, each method creates its dialog on the stack under m_pParent, fills
 * m_Logic, runs DoModal and reads the answer from m_Logic while the dialog still exists. Anything
 * but Accepted counts as a cancel and comes back as null, nullopt or false, with the caller's
 * output arguments untouched.
 */
#include "ui/orderdialogs/CDialogPrompt.h"

#include "model/map/CListMapObject.h"
#include "platform/MessageBox.h"
#include "ui/orderdialogs/CDlgBattleOrder.h"
#include "ui/orderdialogs/CDlgBuyCaravan.h"
#include "ui/orderdialogs/CDlgChangePeople.h"
#include "ui/orderdialogs/CDlgLoadShip.h"
#include "ui/orderdialogs/CDlgNewName.h"
#include "ui/orderdialogs/CDlgQuantity.h"
#include "ui/orderdialogs/CDlgSelectGroup.h"
#include "ui/orderdialogs/CDlgSelectNoneCityBuilding.h"
#include "ui/orderdialogs/CDlgSelectObject.h"
#include "ui/orderdialogs/CDlgSelectOrder.h"
#include "ui/orderdialogs/CDlgSelectScienceType.h"
#include "ui/orderdialogs/CDlgSetCaravanPrice.h"
#include "ui/orderdialogs/CDlgTrainingExperience.h"
#include "ui/orderdialogs/CDlgUnitUpgrade.h"

bool CDialogPrompt::AskUnloadCaravans() {
    return platform::AskYesNo("Unload all caravans of the army?");
}

bool CDialogPrompt::AskYesNo(const std::string& question) {
    return platform::AskYesNo(question);
}

// m_pObject carries the preselected group in and the chosen one out. A cancel therefore returns
// null explicitly, as the member may still hold `first`.
CGameObject* CDialogPrompt::SelectGroup(const CListMapObject& list, const std::string& title, CGameObject* first) {
    CDlgSelectGroup dialog(m_pParent);
    dialog.m_Logic.m_pList = &list;
    dialog.m_Logic.m_pObject = first;
    dialog.m_Logic.m_strTitle = title;
    return dialog.DoModal() == QDialog::Accepted ? dialog.m_Logic.m_pObject : nullptr;
}

// The optional keeps a cancel apart from an accepted empty name.
std::optional<std::string> CDialogPrompt::AskNewName(const std::string& name) {
    CDlgNewName dialog(m_pParent);
    dialog.m_Logic.m_strName = name;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_strName;
}

// An accepted dialog whose m_pPicked is null looks like a cancel to the caller.
CGameObject* CDialogPrompt::SelectObject(const CListChoice& list, const std::string& title, const std::string& label,
                                         bool showInfo) {
    CDlgSelectObject dialog(m_pParent);
    dialog.m_Logic.m_ListChoice = list;
    dialog.m_Logic.m_strTitle = title;
    dialog.m_Logic.m_strLabel = label;
    dialog.m_Logic.m_bShowInfo = showInfo;
    return dialog.DoModal() == QDialog::Accepted ? dialog.m_Logic.m_pPicked : nullptr;
}

std::optional<std::string> CDialogPrompt::AskBattleOrder(CGameObject& group) {
    CDlgBattleOrder dialog(m_pParent);
    dialog.m_Logic.m_pObject = &group;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_strResult;
}

std::optional<std::string> CDialogPrompt::AskArmyOrder(CGameArmy& army) {
    CDlgSelectOrder dialog(m_pParent);
    dialog.m_Logic.m_pArmy = &army;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_strResult;
}

std::optional<std::string> CDialogPrompt::AskScienceType() {
    CDlgSelectScienceType dialog(m_pParent);
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_strResult;
}

// The count goes in and comes out through m_nPeople: starting at 3 and accepting 5 returns 5,
// while a cancel returns nullopt and not the old 3.
std::optional<std::int32_t> CDialogPrompt::AskChangePeople(const std::string& caption, std::int32_t people,
                                                           std::int32_t freeInCity, std::int32_t maximum) {
    CDlgChangePeople dialog(m_pParent);
    dialog.m_Logic.m_strCaption = caption;
    dialog.m_Logic.m_nPeople = people;
    dialog.m_Logic.m_nFreeInCity = freeInCity;
    dialog.m_Logic.m_nMaximum = maximum;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_nPeople;
}

// An accepted 0 is a value of its own, so callers must test the optional itself and not just the
// number.
std::optional<std::int32_t> CDialogPrompt::AskQuantity(const std::string& caption, std::int32_t quantity,
                                                       std::int32_t maximum) {
    CDlgQuantity dialog(m_pParent);
    dialog.m_Logic.m_strCaption = caption;
    dialog.m_Logic.m_nQuantity = quantity;
    dialog.m_Logic.m_nMaximum = maximum;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.m_nQuantity;
}

CGameShip* CDialogPrompt::AskLoadShip(CGameUnit& unit) {
    CDlgLoadShip dialog(m_pParent);
    dialog.m_Logic.m_pUnit = &unit;
    return dialog.DoModal() == QDialog::Accepted ? dialog.m_Logic.m_pShip : nullptr;
}

// Returns only whether the player accepted. No price passes through here; the dialog works with a
// pointer to the caravan itself.
bool CDialogPrompt::AskCaravanPrice(CGameUnit& caravan) {
    CDlgSetCaravanPrice dialog(m_pParent);
    dialog.m_Logic.m_pCaravan = &caravan;
    return dialog.DoModal() == QDialog::Accepted;
}

std::optional<BuyCaravanChoice> CDialogPrompt::AskBuyCaravan(CGameUnit& caravan) {
    CDlgBuyCaravan dialog(m_pParent);
    dialog.m_Logic.m_pCaravan = &caravan;
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.m_Logic.Result();
}

// True with an empty list is possible, when the player accepts without ticking anything.
bool CDialogPrompt::AskTrainingExperience(CGameObject& group, CListMapObject& ticked) {
    CDlgTrainingExperience dialog(m_pParent);
    dialog.m_Logic.m_pGroup = &group;
    if (dialog.DoModal() != QDialog::Accepted) return false;
    // Cleared only after acceptance, so a cancel keeps the caller's list. The old entries must go
    // first, or the new ticks would be added behind them.
    ticked.RemoveAll();
    for (CGameObject* object : dialog.m_Logic.m_Ticked) ticked.AddTail(object);
    return true;
}

// Gives two answers: the picked object as the return value and the building's name through `name`,
// which is written only on acceptance.
CGameObject* CDialogPrompt::SelectNoneCityBuilding(const CListChoice& list, CGameCity& city,
                                                   const std::string& label, std::string& name) {
    CDlgSelectNoneCityBuilding dialog(m_pParent);
    dialog.m_Logic.m_List.m_ListChoice = list;
    dialog.m_Logic.m_pCity = &city;
    dialog.m_Logic.m_strLabel = label;
    if (dialog.DoModal() != QDialog::Accepted) return nullptr;
    name = dialog.m_Logic.m_strBuildingName;
    return dialog.m_Logic.m_pPicked;
}

// The existing unit is passed as const, and the result is worked out in the dialog's own m_Unit.
// It reaches `upgraded` only on acceptance, so callers must not use that argument after false.
bool CDialogPrompt::AskUnitUpgrade(const CGameUnit& unit, CGameCity& city, CGameUnit& upgraded) {
    CDlgUnitUpgrade dialog(m_pParent);
    dialog.m_Logic.m_pUnit = &unit;
    dialog.m_Logic.m_pCity = &city;
    if (dialog.DoModal() != QDialog::Accepted) return false;
    upgraded = dialog.m_Logic.m_Unit;
    return true;
}
