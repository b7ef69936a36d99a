/*
 * Turns a city's figures into a list of icons and texts that a painter can put on screen. Points
 * scales nine fixed places to the window, and Draw pairs them by index with nine figures, so both
 * orders must match. Draw also has AddPeople fill the space left of the first point with people
 * icons, spaced by PeopleStep.
 */
#include "ui/city/CCityHeader.h"

#include "model/CGameModel.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"

namespace {

// Icons of "sys1" by their source x.
constexpr int kProduction = 0, kMoney = 14, kScience = 28, kFood = 42, kDefence = 70, kMorale = 112,
              kHealth = 126;
// The people cells of "sys3".
constexpr int kPeopleW = 27, kPeopleH = 30, kPeopleY = 12, kPeopleX = 10;

// Keeps the low 16 bits and reads them as unsigned, so -1 would print as 65535.
unsigned U16(int value) { return static_cast<unsigned>(static_cast<unsigned short>(value)); }

}  // namespace

std::array<CityPoint, 9> CCityHeader::Points(int w, int h) {
    // Places are given for an area of 599 x 460 and scaled in whole numbers, rounding down: 275 at
    // width 700 gives 192500 / 599 = 321.
    auto x = [w](int k) { return k * w / 599; };
    auto y = [h](int k) { return k * h / 460; };
    return {{{x(275), y(3)}, {x(275), y(23)}, {x(325), y(3)}, {x(325), y(23)}, {x(375), y(3)},
             {x(415), y(3)}, {x(415), y(23)}, {x(525), y(3)}, {x(525), y(23)}}};
}

std::string CCityHeader::Caption(const CGameModel* model, const CGameCity& city) {
    const CGameGovernment* government = model ? model->GetGovernment(city.GetOwnerId()) : nullptr;
    // Without a model or a government the plain caption is used.
    if (government && government->m_strCapitalId == city.m_strId)
        return CityPrintf("  %s (%d) - Capital of %s", city.m_strName.c_str(), city.m_nPopulation,
                          government->m_strName.c_str());
    return CityPrintf("  %s (%d)", city.m_strName.c_str(), city.m_nPopulation);
}

// Icons stand 15 pixels apart until they run out of room. With p1x 275, 10 icons would get 24 and
// are held to 15, while 20 icons get 245 / 20 = 12. Above 245 icons the step is 0 and they lie on
// one another.
int CCityHeader::PeopleStep(int p1x, int icons) {
    if (icons <= 0) return 0;
    const int step = (p1x - 30) / icons;
    return step < 15 ? step : 15;
}

void CCityHeader::AddPeople(CityDrawing& drawing, const CGameCity& city, int p1x) {
    // A negative count (more people at work than the city has) draws nothing of its kind.
    auto hundreds = [](std::int32_t people) { return people > 0 ? people / 100 : 0; };
    const int counts[4] = {hundreds(city.m_nPeopleScience), hundreds(city.m_nPeopleFood),
                           hundreds(city.m_nPeopleOther), hundreds(city.GetFreePeople())};
    const int total = counts[0] + counts[1] + counts[2] + counts[3];
    // Fewer than 100 people of every kind would leave the row empty, so a populated city still
    // shows one icon, the cell of the third kind.
    if (total == 0) {
        if (city.m_nPopulation != 0) drawing.Picture("sys3", 54, 0, kPeopleW, kPeopleH, kPeopleX, kPeopleY);
        return;
    }
    const int step = PeopleStep(p1x, total);
    int x = kPeopleX;
    // x runs on across the kinds, making one unbroken row: counts 2, 1, 0, 1 at step 15 stand at
    // 10, 25, 40 and 55.
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < counts[kind]; ++i, x += step)
            drawing.Picture("sys3", kind * kPeopleW, 0, kPeopleW, kPeopleH, x, kPeopleY);
}

CityDrawing CCityHeader::Draw(CGameCity& city, const std::array<CityPoint, 9>& p, CityPoint numberAt,
                              unsigned number, unsigned count) {
    // Must precede the texts, which print the balance; it is why the city is not const here.
    city.CalcMoneyBalance();
    CityDrawing d;
    // Signed: more people may be at work than the city has.
    d.Text(18, 0, CityPrintf("Population: %d / %d / %d / %d", city.m_nPeopleScience, city.m_nPeopleFood,
                             city.m_nPeopleOther, city.GetFreePeople()));
    struct Figure {
        int icon;
        std::string text;
    };
    // In the order of Points. A recruited city's last figure carries a question mark and a forced
    // sign: 80 and 5 give "80(?+5)", otherwise "80(5)".
    const Figure figures[9] = {
        {kScience, CityPrintf("%u %%", U16(city.m_nZoneScience))},
        {kMoney, CityPrintf("%u %%", U16(city.m_nZoneMoney))},
        {kFood, CityPrintf("%u %%", U16(city.m_nZoneFood))},
        {kProduction, CityPrintf("%u %%", U16(city.m_nZoneProduction))},
        {kDefence, CityPrintf("%u", U16(city.m_nDefence))},
        {kMoney, CityPrintf("%d(%d)", city.m_nMoneyWithoutOverhead, city.m_nMoneyBalance)},
        {kFood, CityPrintf("%d(%d)", city.m_nFood, city.m_nFoodBalance)},
        {kHealth, CityPrintf("%u(%d)", U16(city.m_nHealth), city.m_nHealthChange)},
        {kMorale, city.m_bRecruited ? CityPrintf("%u(?%+d)", U16(city.m_nProductivity), city.m_nMorale)
                                    : CityPrintf("%u(%d)", U16(city.m_nProductivity), city.m_nMorale)},
    };
    for (int i = 0; i < 9; ++i) {
        d.Icon(figures[i].icon, p[i].x, p[i].y);
        d.Text(p[i].x + 18, p[i].y, figures[i].text);
    }
    AddPeople(d, city, p[0].x);
    d.Text(numberAt.x, numberAt.y, CityPrintf("City %u from %u", number, count));
    return d;
}
