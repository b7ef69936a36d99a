#pragma once
// How a command asks the player for its parameters. The windows implement it
// with the real dialogs and message boxes; tests answer from a script. The
// default answers every question with No and cancels every dialog.

#include <cstdint>
#include <optional>
#include <string>

class CGameArmy;
class CGameCity;
class CGameObject;
class CGameShip;
class CGameUnit;
class CListChoice;
class CListMapObject;

// What the buy-caravan dialog gives on OK: the buyer (a city of the player
// or his government), the quantity and the price per unit.
struct BuyCaravanChoice {
    CGameObject* m_pBuyer = nullptr;
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;
};

class ICommandPrompt {
public:
    virtual ~ICommandPrompt() = default;

    // "Unload all caravans of the army?" after an army move onto a city.
    virtual bool AskUnloadCaravans() { return false; }
    // CDlgSelectGroup: one object chosen under the title, from first (a row of
    // its own above the list, when given) and the list; null on Cancel.
    virtual CGameObject* SelectGroup(const CListMapObject& /*list*/, const std::string& /*title*/,
                                     CGameObject* /*first*/ = nullptr) {
        return nullptr;
    }
    // CDlgSelectObject: one entry of the choice list under the title and the
    // label, with or without its Info button; null on Cancel.
    virtual CGameObject* SelectObject(const CListChoice& /*list*/, const std::string& /*title*/,
                                      const std::string& /*label*/, bool /*showInfo*/) {
        return nullptr;
    }
    // CDlgSelectScienceType: a science type code ("sn000" ...); none on Cancel.
    virtual std::optional<std::string> AskScienceType() { return std::nullopt; }
    // CDlgChangePeople: the people of a building, 0..maximum, against the city's free people.
    virtual std::optional<std::int32_t> AskChangePeople(const std::string& /*caption*/, std::int32_t /*people*/,
                                                        std::int32_t /*freeInCity*/, std::int32_t /*maximum*/) {
        return std::nullopt;
    }
    // CDlgQuantity: a number 0..maximum.
    virtual std::optional<std::int32_t> AskQuantity(const std::string& /*caption*/, std::int32_t /*quantity*/,
                                                    std::int32_t /*maximum*/) {
        return std::nullopt;
    }
    // A Yes/No question not listed above; true for Yes.
    virtual bool AskYesNo(const std::string& /*question*/) { return false; }
    // CDlgNewName over a proposal: the name as the player left it; none on Cancel.
    virtual std::optional<std::string> AskNewName(const std::string& /*name*/) { return std::nullopt; }
    // CDlgBattleOrder for an army or a fleet: the battle-order letter; none on Cancel.
    virtual std::optional<std::string> AskBattleOrder(CGameObject& /*group*/) { return std::nullopt; }
    // CDlgSelectOrder for an army or spy group: the mission letter; none on Cancel.
    virtual std::optional<std::string> AskArmyOrder(CGameArmy& /*army*/) { return std::nullopt; }
    // CDlgLoadShip for a unit: the ship chosen to board; null on Cancel.
    virtual CGameShip* AskLoadShip(CGameUnit& /*unit*/) { return nullptr; }
    // CDlgSetCaravanPrice: on OK the dialog has written the new price into the caravan (true).
    virtual bool AskCaravanPrice(CGameUnit& /*caravan*/) { return false; }
    // CDlgBuyCaravan for a caravan for sale; none on Cancel.
    virtual std::optional<BuyCaravanChoice> AskBuyCaravan(CGameUnit& /*caravan*/) { return std::nullopt; }
    // CDlgTrainingExperience for an army or a fleet: true on OK, with the
    // ticked units or ships in tick order.
    virtual bool AskTrainingExperience(CGameObject& /*group*/, CListMapObject& /*ticked*/) { return false; }
    // CDlgSelectNoneCityBuilding over the choice list, paid by the city: the
    // building to continue or the type to start, and the name typed; null on Cancel.
    virtual CGameObject* SelectNoneCityBuilding(const CListChoice& /*list*/, CGameCity& /*city*/,
                                                const std::string& /*label*/, std::string& /*name*/) {
        return nullptr;
    }
    // CDlgUnitUpgrade for the unit in the city: true on Upgrade, with the
    // edited copy in upgraded.
    virtual bool AskUnitUpgrade(const CGameUnit& /*unit*/, CGameCity& /*city*/, CGameUnit& /*upgraded*/) {
        return false;
    }
};

// The prompt in force (never null) and the one that replaces it; null restores the default.
ICommandPrompt& CommandPrompt();
ICommandPrompt* InstallCommandPrompt(ICommandPrompt* prompt);
