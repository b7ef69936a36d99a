/*
 * Implements the prompt interface of the orders code with Qt windows, so a command asks through
 * ICommandPrompt and needs no widget type of its own. Answers come back in the return value as a
 * bool, an object pointer or an optional, and some calls also take a reference that is not const,
 * such as the name in SelectNoneCityBuilding. The one state kept between calls is the parent
 * window.
 */
#pragma once
// The program's prompt of the commands: their questions as message boxes and
// their parameters through the parameter dialogs, all parented to one window.

#include <QPointer>
#include <QWidget>

#include "orders/ICommandPrompt.h"

class CDialogPrompt : public ICommandPrompt {
public:
    explicit CDialogPrompt(QWidget* parent) : m_pParent(parent) {}

    bool AskUnloadCaravans() override;
    CGameObject* SelectGroup(const CListMapObject& list, const std::string& title,
                             CGameObject* first = nullptr) override;
    bool AskYesNo(const std::string& question) override;
    std::optional<std::string> AskNewName(const std::string& name) override;
    CGameObject* SelectObject(const CListChoice& list, const std::string& title, const std::string& label,
                              bool showInfo) override;
    std::optional<std::string> AskBattleOrder(CGameObject& group) override;
    std::optional<std::string> AskArmyOrder(CGameArmy& army) override;
    std::optional<std::string> AskScienceType() override;
    std::optional<std::int32_t> AskChangePeople(const std::string& caption, std::int32_t people,
                                                std::int32_t freeInCity, std::int32_t maximum) override;
    std::optional<std::int32_t> AskQuantity(const std::string& caption, std::int32_t quantity,
                                            std::int32_t maximum) override;
    CGameShip* AskLoadShip(CGameUnit& unit) override;
    bool AskCaravanPrice(CGameUnit& caravan) override;
    std::optional<BuyCaravanChoice> AskBuyCaravan(CGameUnit& caravan) override;
    bool AskTrainingExperience(CGameObject& group, CListMapObject& ticked) override;
    CGameObject* SelectNoneCityBuilding(const CListChoice& list, CGameCity& city, const std::string& label,
                                        std::string& name) override;
    bool AskUnitUpgrade(const CGameUnit& unit, CGameCity& city, CGameUnit& upgraded) override;

private:
    // Guarded and not owned: Qt sets it to null when the widget is destroyed, so a prompt that
    // outlives its window holds null and not a dangling pointer.
    QPointer<QWidget> m_pParent;
};
