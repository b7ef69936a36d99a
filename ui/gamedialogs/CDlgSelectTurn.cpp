/*
 * Proposes the current turn in a spin field and, on OK, leaves the chosen one in m_nTurn. Turns
 * are unsigned while the field works with int, so ToField converts on the way in and ClampTurn
 * checks on the way out.
 */
#include "ui/gamedialogs/CDlgSelectTurn.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

#include "ui/ModalRun.h"
#include "ui/gamedialogs/CClampSpinBox.h"
#include "ui/gamedialogs/DialogButtons.h"

namespace {

// The spin field holds what an int holds; turns never come near the top.
int ToField(std::uint32_t turn) {
    // Without the cap a larger turn would become a negative int, which the field, whose range
    // starts at 0, would show as 0.
    return turn > std::uint32_t(INT_MAX) ? INT_MAX : int(turn);
}

}  // namespace

CDlgSelectTurn::CDlgSelectTurn(std::uint32_t current, std::uint32_t first, std::uint32_t last,
                               QWidget* parent)
    : QDialog(parent), m_nCurrentTurn(current), m_nStartTurn(first), m_nLastTurn(last) {
    setWindowTitle("  Select Turn");
    m_pTurn = new CClampSpinBox(this);
    m_pTurn->setObjectName("turn");
    auto* fields = new QFormLayout;
    fields->addRow("Turn", m_pTurn);
    auto* buttons = MakeButtonRow(this, "OK", "ok", [this] { OnOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::uint32_t CDlgSelectTurn::ClampTurn(std::uint32_t turn, std::uint32_t first, std::uint32_t last) {
    // With first 1 and last 20, 25 gives 20, while 0xFFFFFFFF counts as -1 and gives 1.
    const auto value = static_cast<std::int32_t>(turn);
    if (value < static_cast<std::int32_t>(first)) return first;
    if (value > static_cast<std::int32_t>(last)) return last;
    return turn;
}

int CDlgSelectTurn::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgSelectTurn::OnInitDialog() {
    m_nTurn = m_nCurrentTurn;
    m_pTurn->SetLimits(ToField(m_nStartTurn), ToField(m_nLastTurn));
    // SetLimits only stores the limits, so a current turn outside them is shown as it is until a
    // step or Clamp brings it inside.
    m_pTurn->setValue(ToField(m_nTurn));
}

void CDlgSelectTurn::OnOK() {
    // Clamp also reads text that is still being typed, so OK doesn't depend on the field having
    // finished its entry.
    m_nTurn = ClampTurn(std::uint32_t(m_pTurn->Clamp()), m_nStartTurn, m_nLastTurn);
    accept();
}
