/*
 * Answers the commands' prompts from queues and callbacks a test fills beforehand. The question is
 * logged first, so it is recorded even when no answer is left. Answers are used up from the front
 * of their queue, and some prompts share one: SelectGroup and SelectObject the choices, the battle
 * and army orders the letters, people and quantity the numbers. Their order in the script must
 * therefore follow the order of the prompts.
 */
#include "ScriptedPrompt.h"

#include "model/map/CListMapObject.h"
#include "orders/CListChoice.h"
#include "model/objects/CGameUnit.h"

bool ScriptedPrompt::Next(const std::string& question) {
    m_Questions.push_back(question);
    if (m_Answers.empty()) return false;
    bool answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

CGameObject* ScriptedPrompt::SelectGroup(const CListMapObject& list, const std::string& title,
                                         CGameObject* first) {
    m_Questions.push_back(title);
    m_FirstObjects.push_back(first);
    if (m_Choices.empty()) return nullptr;
    const int index = m_Choices.front();
    m_Choices.pop_front();
    int place = 0;
    // With first given, it is row 0 and the list starts at row 1, so index 2 is the list's second
    // object; without it, index 2 is the third. An object that is both first and in the list has
    // two rows. An index that matches no row, such as -1, ends in null but is used up all the
    // same.
    if (first != nullptr && place++ == index) return first;
    for (CGameObject* object : list)
        if (place++ == index) return object;
    return nullptr;
}

std::optional<std::string> ScriptedPrompt::AskNewName(const std::string& name) {
    m_Questions.push_back("  New name");
    m_Proposals.push_back(name);
    if (m_Names.empty()) return std::nullopt;
    // A queued nullopt is a cancel that takes its turn, so a test can cancel one dialog and still
    // answer the next.
    std::optional<std::string> answer = std::move(m_Names.front());
    m_Names.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompt::NextLetter(const std::string& caption) {
    m_Questions.push_back(caption);
    if (m_Letters.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_Letters.front());
    m_Letters.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompt::AskBattleOrder(CGameObject&) {
    return NextLetter("  Battle Order");
}

std::optional<std::string> ScriptedPrompt::AskArmyOrder(CGameArmy&) {
    return NextLetter("  Army Order");
}

CGameObject* ScriptedPrompt::SelectObject(const CListChoice& list, const std::string& title,
                                          const std::string& label, bool showInfo) {
    m_Questions.push_back(title + "|" + label + "|info " + (showInfo ? "1" : "0"));
    // Refilled before a choice is taken, so Offered describes this list even when the dialog is
    // cancelled.
    m_Offered.clear();
    for (const ChoiceEntry& entry : list.Entries()) m_Offered.push_back(entry.m_strLabel);
    if (m_Choices.empty()) return nullptr;
    const int index = m_Choices.front();
    m_Choices.pop_front();
    // Rows count from 0 with no extra first row: of three entries, 0 to 2 pick one, while -1 and 3
    // give null.
    return index >= 0 && index < int(list.Entries().size()) ? list.Entries()[index].m_pObject : nullptr;
}

std::optional<std::string> ScriptedPrompt::AskScienceType() {
    m_Questions.push_back("  Select ScienceType");
    if (m_Texts.empty()) return std::nullopt;
    std::string text = std::move(m_Texts.front());
    m_Texts.pop_front();
    return text;
}

std::optional<std::int32_t> ScriptedPrompt::NextNumber(const std::string& question) {
    m_Questions.push_back(question);
    if (m_Numbers.empty()) return std::nullopt;
    const std::int32_t number = m_Numbers.front();
    m_Numbers.pop_front();
    return number;
}

// The number given back is not held to the maximum, so a test can also feed the command one above
// it.
std::optional<std::int32_t> ScriptedPrompt::AskChangePeople(const std::string& caption, std::int32_t people,
                                                            std::int32_t freeInCity, std::int32_t maximum) {
    return NextNumber(caption + " " + std::to_string(people) + " " + std::to_string(freeInCity) + " " +
                      std::to_string(maximum));
}

std::optional<std::int32_t> ScriptedPrompt::AskQuantity(const std::string& caption, std::int32_t quantity,
                                                        std::int32_t maximum) {
    return NextNumber(caption + " " + std::to_string(quantity) + " " + std::to_string(maximum));
}

CGameShip* ScriptedPrompt::AskLoadShip(CGameUnit&) {
    m_Questions.push_back("  Load Ship");
    if (m_Ships.empty()) return nullptr;
    CGameShip* ship = m_Ships.front();
    m_Ships.pop_front();
    return ship;
}

bool ScriptedPrompt::AskCaravanPrice(CGameUnit& caravan) {
    m_Questions.push_back("  Set Caravan Price");
    if (m_Prices.empty()) return false;
    const std::optional<float> price = m_Prices.front();
    m_Prices.pop_front();
    // A cancel leaves the caravan's price as it was. A price of 0 is no cancel and is written.
    if (!price) return false;
    caravan.m_fPrice = *price;
    return true;
}

std::optional<BuyCaravanChoice> ScriptedPrompt::AskBuyCaravan(CGameUnit&) {
    m_Questions.push_back("  Buy Caravan");
    if (m_Buys.empty()) return std::nullopt;
    const std::optional<BuyCaravanChoice> choice = m_Buys.front();
    m_Buys.pop_front();
    return choice;
}

bool ScriptedPrompt::AskTrainingExperience(CGameObject& group, CListMapObject& ticked) {
    m_Questions.push_back("  Training experience");
    // The callback works on the caller's own list, so what it ticks reaches the command along with
    // its result. Testing it first avoids the exception an empty std::function throws when called.
    return m_OnTraining && m_OnTraining(group, ticked);
}

CGameObject* ScriptedPrompt::SelectNoneCityBuilding(const CListChoice& list, CGameCity& city,
                                                    const std::string& label, std::string& name) {
    m_Questions.push_back("  Select building for build|" + label);
    m_Offered.clear();
    for (const ChoiceEntry& entry : list.Entries()) m_Offered.push_back(entry.m_strLabel);
    // The callback can set name for the caller, and the object it returns is passed on without a
    // check that the list holds it.
    return m_OnNoneCityBuilding ? m_OnNoneCityBuilding(list, city, name) : nullptr;
}

bool ScriptedPrompt::AskUnitUpgrade(const CGameUnit& unit, CGameCity& city, CGameUnit& upgraded) {
    m_Questions.push_back("  Unit Upgrade");
    // The callback fills the caller's upgraded unit directly; without a callback that unit stays
    // untouched.
    return m_OnUpgrade && m_OnUpgrade(unit, city, upgraded);
}
