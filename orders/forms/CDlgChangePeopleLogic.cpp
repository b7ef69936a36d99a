/*
 * Opening, typing and stepping all end in SetPeople, which clamps the number and settles the
 * difference with the city's free people.
 */
#include "orders/forms/CDlgChangePeopleLogic.h"

#include <algorithm>

#include "orders/forms/CDlgQuantityLogic.h"

void CDlgChangePeopleLogic::OnInitDialog() {
    SetPeople(m_nPeople);
}

void CDlgChangePeopleLogic::OnEdited(std::string_view typed) {
    SetPeople(CDlgQuantityLogic::HeldNumber(typed, m_nMaximum));
}

void CDlgChangePeopleLogic::OnStepped(std::int32_t pos) {
    SetPeople(pos);
}

void CDlgChangePeopleLogic::SetPeople(std::int32_t people) {
    const std::int32_t held = std::clamp(people, 0, High());
    // Uses the old m_nPeople, so it must come before the assignment: 10 free and 5 held, changed
    // to 8, leaves 7 free.
    const std::int64_t free = std::int64_t{m_nFreeInCity} + m_nPeople - held;
    m_nFreeInCity = static_cast<std::int32_t>(std::clamp<std::int64_t>(free, INT32_MIN, INT32_MAX));
    m_nPeople = held;
}
