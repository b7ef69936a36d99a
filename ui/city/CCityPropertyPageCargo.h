/*
 * Declares a page that keeps its working state in a CCargoPageLogic value and one owned CGameUnit,
 * while its controls are plain pointers that start null. The handlers and getters are public, so
 * outside code can drive the page and look at its controls, but refilling and name reading stay
 * private. The route window is held apart, through a pointer that clears itself when the window is
 * destroyed.
 */
#pragma once
// The city window's "Cargo" page: caravans made from the city's stock and the
// city's cargo routes, with the window that sets a new one.

#include <QPointer>
#include <memory>
#include <string>

#include "ui/city/CCargoPageLogic.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CDlgRouteCargo.h"

class CCityPainter;
class CGameUnit;
class CListCtrlColumns;
class CUpDown;
class QLabel;
class QLineEdit;
class QPushButton;

class CCityPropertyPageCargo : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageCargo();
    // Must be defined where CGameUnit and CCityPainter are complete types: both are only declared
    // ahead here, and unique_ptr cannot delete an incomplete type.
    ~CCityPropertyPageCargo() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnClickListResources();
    void OnCreate();
    void OnNew();
    void OnDelete();
    void OnInfo();

    CCargoPageLogic& Logic() { return m_Logic; }
    // Lends the pointer without giving up ownership; it is null while no unit is held.
    CGameUnit* Caravan() const { return m_pCaravan.get(); }
    CListCtrlColumns* Resources() const { return m_pResources; }
    CListCtrlColumns* Routes() const { return m_pRoutes; }
    CUpDown* Quantity() const { return m_pQuantity; }
    QLineEdit* NameEdit() const { return m_pName; }
    QPushButton* CreateButton() const { return m_pCreate; }
    QPushButton* NewButton() const { return m_pNew; }
    QPushButton* InfoButton() const { return m_pInfo; }
    QLabel* CargoText() const { return m_pCargo; }
    // Test the result at each use: it turns null once the window has been destroyed.
    CDlgRouteCargo* RouteDialog() const { return m_pRouteDlg; }

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Refresh();
    void FillResources();
    void FillRoutes();
    bool ReadName();

    CCargoPageLogic m_Logic;
    std::unique_ptr<CGameUnit> m_pCaravan;
    std::string m_strName = "Caravan";
    std::string m_strCargo;
    CListCtrlColumns* m_pResources = nullptr;
    CListCtrlColumns* m_pRoutes = nullptr;
    QLineEdit* m_pName = nullptr;
    CUpDown* m_pQuantity = nullptr;
    QLabel* m_pCargo = nullptr;
    QLabel* m_pSpeed = nullptr;
    QPushButton* m_pInfo = nullptr;
    QPushButton* m_pCreate = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPointer<CDlgRouteCargo> m_pRouteDlg;
    std::unique_ptr<CCityPainter> m_pPainter;
};
