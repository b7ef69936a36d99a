#pragma once
// What the people dialog does without a window: the building's people held in
// 0..maximum, and every change moved onto the city's free people.

#include <cstdint>
#include <string>
#include <string_view>

class CDlgChangePeopleLogic {
public:
    static constexpr const char* kFreeLabel = "Free in city";

    std::int32_t High() const { return m_nMaximum < 0 ? 0 : m_nMaximum; }
    void OnInitDialog();
    void OnEdited(std::string_view typed);
    void OnStepped(std::int32_t pos);
    std::string EditText() const { return std::to_string(m_nPeople); }
    std::string FreeText() const { return std::to_string(m_nFreeInCity); }

    std::int32_t m_nPeople = 0;
    std::int32_t m_nFreeInCity = 0;
    std::int32_t m_nMaximum = 0;
    std::string m_strCaption;

private:
    void SetPeople(std::int32_t people);
};
