#pragma once
// What the quantity dialog does without a window: a number held in
// 0..maximum, set by typing or by the up-down, whose position follows it.

#include <cstdint>
#include <string>
#include <string_view>

class CDlgQuantityLogic {
public:
    // The number of a digits-only edit held in 0..maximum (a negative maximum
    // counts as 0); an empty edit reads 0.
    static std::int32_t HeldNumber(std::string_view typed, std::int32_t maximum);

    // The range of the up-down: 0..maximum.
    std::int32_t High() const { return m_nMaximum < 0 ? 0 : m_nMaximum; }
    void OnInitDialog();
    // Text the player typed into the edit; the window rewrites the edit with EditText.
    void OnEdited(std::string_view typed);
    // The up-down's position after a step.
    void OnStepped(std::int32_t pos);
    std::string EditText() const { return std::to_string(m_nQuantity); }

    std::int32_t m_nQuantity = 0;
    std::int32_t m_nMaximum = 0;
    std::string m_strCaption;
};
