#pragma once
// What the caravan-price dialog shows and decides: the caravan's name, home
// and cargo, the keeping box, and the price in hundredths between 0.01 and
// 9999.99, which wraps at both ends. OK writes the price into the caravan.

#include <string>

class CGameUnit;

class CDlgSetCaravanPriceLogic {
public:
    static constexpr const char* kCaption = "  Set Caravan Price";

    // In: the caravan; OK writes its new price.
    CGameUnit* m_pCaravan = nullptr;
    std::string m_strName, m_strOwner, m_strCargo;
    bool m_bKeeping = false;
    float m_fPrice = 0.0f;

    void OnInitDialog();
    void OnKeeping();
    // One spin step; up raises the price.
    void OnSpin(bool up);
    // The price the player finished typing.
    void OnPriceEntered(float price);
    void OnOK();
    // The price as the field shows it.
    std::string PriceText() const;
};

// The price rules both caravan dialogs share: cut to hundredths, and a value
// outside 0.01..9999.99 wraps to the other end.
float WrapPrice(float price);
float StepPrice(float price, bool up);
