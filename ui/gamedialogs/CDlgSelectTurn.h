#pragma once
// Select Turn: one of the stored turns, proposed at the current one.

#include <QDialog>
#include <cstdint>

class CClampSpinBox;

class CDlgSelectTurn : public QDialog {
    Q_OBJECT
public:
    // current: the frame's turn; first and last: its first and last stored turn.
    CDlgSelectTurn(std::uint32_t current, std::uint32_t first, std::uint32_t last, QWidget* parent = nullptr);
    int DoModal();

    // A typed turn held between first and last, compared as signed numbers.
    static std::uint32_t ClampTurn(std::uint32_t turn, std::uint32_t first, std::uint32_t last);

    std::uint32_t m_nTurn = 0;

private:
    void OnInitDialog();
    void OnOK();

    std::uint32_t m_nCurrentTurn;
    std::uint32_t m_nStartTurn;
    std::uint32_t m_nLastTurn;
    CClampSpinBox* m_pTurn;
};
