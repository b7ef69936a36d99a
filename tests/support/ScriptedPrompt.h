#pragma once
// Stands in for the dialogs and questions of the commands for its lifetime:
// answers from a script (then No, or Cancel) and records every question asked
// (a dialog by its caption or title).

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orders/ICommandPrompt.h"

class ScriptedPrompt : public ICommandPrompt {
public:
    ScriptedPrompt() : m_pPrevious(InstallCommandPrompt(this)) {}
    ~ScriptedPrompt() override { InstallCommandPrompt(m_pPrevious); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Answer(bool yes) { m_Answers.push_back(yes); }
    // The row SelectGroup chooses next (the first object, when given, is row 0);
    // -1 cancels (and so does no choice).
    void Choose(int index) { m_Choices.push_back(index); }
    // What the next name dialog returns; none cancels (and so does no answer).
    void AnswerName(std::optional<std::string> name) { m_Names.push_back(std::move(name)); }
    // What the next battle-order or army-order dialog returns; none cancels.
    void AnswerLetter(std::optional<std::string> letter) { m_Letters.push_back(std::move(letter)); }
    const std::vector<std::string>& Questions() const { return m_Questions; }
    // The names the name dialogs were opened with.
    const std::vector<std::string>& Proposals() const { return m_Proposals; }
    // The objects the select-group dialogs were given as their first row (null: none).
    const std::vector<CGameObject*>& FirstObjects() const { return m_FirstObjects; }
    // Numbers (quantity, people) and texts (science type) the dialogs give next; none cancels.
    void AnswerNumber(std::int32_t number) { m_Numbers.push_back(number); }
    void AnswerText(std::string text) { m_Texts.push_back(std::move(text)); }
    // What the next load-ship dialog picks (null cancels, and so does no answer).
    void AnswerShip(CGameShip* ship) { m_Ships.push_back(ship); }
    // The price the next caravan-price dialog writes into the caravan; none cancels.
    void AnswerPrice(std::optional<float> price) { m_Prices.push_back(price); }
    // What the next buy-caravan dialog gives; none cancels.
    void AnswerBuy(std::optional<BuyCaravanChoice> choice) { m_Buys.push_back(choice); }
    // The labels of the last list SelectObject offered, in list order.
    const std::vector<std::string>& Offered() const { return m_Offered; }

    bool AskUnloadCaravans() override { return Next("Unload all caravans of the army?"); }
    bool AskYesNo(const std::string& question) override { return Next(question); }
    CGameObject* SelectGroup(const CListMapObject& list, const std::string& title,
                             CGameObject* first = nullptr) override;
    std::optional<std::string> AskNewName(const std::string& name) override;
    std::optional<std::string> AskBattleOrder(CGameObject& group) override;
    std::optional<std::string> AskArmyOrder(CGameArmy& army) override;
    // Questions record "title|label|info 1", "caption people free maximum", "caption quantity maximum".
    CGameObject* SelectObject(const CListChoice& list, const std::string& title, const std::string& label,
                              bool showInfo) override;
    std::optional<std::string> AskScienceType() override;
    std::optional<std::int32_t> AskChangePeople(const std::string& caption, std::int32_t people,
                                                std::int32_t freeInCity, std::int32_t maximum) override;
    std::optional<std::int32_t> AskQuantity(const std::string& caption, std::int32_t quantity,
                                            std::int32_t maximum) override;
    // Questions record "  Load Ship", "  Set Caravan Price", "  Buy Caravan".
    CGameShip* AskLoadShip(CGameUnit& unit) override;
    bool AskCaravanPrice(CGameUnit& caravan) override;
    std::optional<BuyCaravanChoice> AskBuyCaravan(CGameUnit& caravan) override;

    // The training, building and upgrade dialogs run these (Cancel without
    // one); their questions record the caption ("|label" for the building).
    std::function<bool(CGameObject& group, CListMapObject& ticked)> m_OnTraining;
    std::function<CGameObject*(const CListChoice& list, CGameCity& city, std::string& name)> m_OnNoneCityBuilding;
    std::function<bool(const CGameUnit& unit, CGameCity& city, CGameUnit& upgraded)> m_OnUpgrade;
    bool AskTrainingExperience(CGameObject& group, CListMapObject& ticked) override;
    CGameObject* SelectNoneCityBuilding(const CListChoice& list, CGameCity& city, const std::string& label,
                                        std::string& name) override;
    bool AskUnitUpgrade(const CGameUnit& unit, CGameCity& city, CGameUnit& upgraded) override;

private:
    bool Next(const std::string& question);
    std::optional<std::string> NextLetter(const std::string& caption);
    std::optional<std::int32_t> NextNumber(const std::string& question);

    std::deque<bool> m_Answers;
    std::deque<int> m_Choices;
    std::deque<std::optional<std::string>> m_Names;
    std::deque<std::optional<std::string>> m_Letters;
    std::deque<std::int32_t> m_Numbers;
    std::deque<std::string> m_Texts;
    std::deque<CGameShip*> m_Ships;
    std::deque<std::optional<float>> m_Prices;
    std::deque<std::optional<BuyCaravanChoice>> m_Buys;
    std::vector<std::string> m_Offered;
    std::vector<std::string> m_Questions;
    std::vector<std::string> m_Proposals;
    std::vector<CGameObject*> m_FirstObjects;
    ICommandPrompt* m_pPrevious;
};
