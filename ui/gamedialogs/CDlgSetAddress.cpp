/*
 * Puts m_strAddress into a line edit, runs the dialog and takes the typed text back only when
 * CheckAddress passes it. A refused text gets a message and the dialog stays open.
 */
#include "ui/gamedialogs/CDlgSetAddress.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "orders/OrderLine.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/gamedialogs/DialogButtons.h"

CDlgSetAddress::CDlgSetAddress(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Set Address");
    m_pAddress = new QLineEdit(this);
    m_pAddress->setObjectName("address");
    // This is only a minimum of about 32 average characters; it doesn't limit how long the address
    // may be.
    m_pAddress->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    auto* fields = new QFormLayout;
    fields->addRow("Your Address", m_pAddress);
    auto* buttons = MakeButtonRow(this, "OK", "ok", [this] { OnOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

int CDlgSetAddress::DoModal() {
    m_pAddress->setText(ToQString(m_strAddress));
    return RunModal(*this);
}

bool CDlgSetAddress::CheckAddress(const QString& address, std::string& address8) {
    // Only a text of no characters stops here; one made of spaces goes on to the next check.
    if (address.isEmpty()) {
        platform::ShowMessage("Your Address can't be empty.", "  Set Address", platform::MbButtons::Ok,
                              platform::MbIcon::Warning);
        return false;
    }
    std::string typed;
    // The order matters: typed is tested as a field only once the conversion has filled it.
    if (!FromQString(address, typed) ||
        !orders::IsValidField(typed, std::numeric_limits<std::size_t>::max())) {
        platform::ShowMessage("Your Address can't hold '#' or characters outside Windows-1252.",
                              "  Set Address", platform::MbButtons::Ok, platform::MbIcon::Warning);
        return false;
    }
    // Assigned last, so after a refusal the caller still has its former address.
    address8 = std::move(typed);
    return true;
}

void CDlgSetAddress::OnOK() {
    if (CheckAddress(m_pAddress->text(), m_strAddress)) accept();
}
