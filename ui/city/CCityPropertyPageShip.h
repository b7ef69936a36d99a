/*
 * Declares the page as a thin shell around CShipPageLogic: handlers pass the user's choices to
 * m_Logic, and UpdateControls shows what it holds. The widget pointers stay null until
 * OnInitDialog runs, so accessors that return them give null before that.
 */
#pragma once
// The city window's "Create Ship" page: a ship designed from the city's hulls
// and naval weapons, its figures and picture, its building with a crew of the
// city's free people, and the saved designs.

#include <map>
#include <memory>
#include <string>

#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CShipPageLogic.h"
#include "ui/city/CityDrawing.h"

class CCityPainter;
class CListCtrlColumns;
class CUpDown;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CCityPropertyPageShip : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageShip();
    // Defined in the .cpp file, because unique_ptr needs the complete CCityPainter to delete it.
    ~CCityPropertyPageShip() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnChooseHull();
    void OnChooseWeapon();
    void OnChooseDesign(int index);
    void OnCreate();
    void OnDeleteDesign();
    void OnSaveDesign();

    CShipPageLogic& Logic() { return m_Logic; }
    CListCtrlColumns* Hulls() const { return m_pHulls; }
    CListCtrlColumns* Weapons() const { return m_pWeapons; }
    QComboBox* Designs() const { return m_pDesigns; }
    CUpDown* Quantity() const { return m_pQuantity; }
    QPushButton* CreateButton() const { return m_pCreate; }
    QString Figure(const char* name) const;
    CityDrawing Picture() const;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillLists();
    void FillDesigns();
    bool ReadName();
    std::string RowCode(CListCtrlColumns* list) const;

    CShipPageLogic m_Logic;
    CListCtrlColumns* m_pHulls = nullptr;
    CListCtrlColumns* m_pWeapons = nullptr;
    QComboBox* m_pDesigns = nullptr;
    QLineEdit* m_pName = nullptr;
    CUpDown* m_pQuantity = nullptr;
    QPushButton* m_pCreate = nullptr;
    QPushButton* m_pInfo = nullptr;
    // Value labels keyed by their caption, filled in OnInitDialog.
    std::map<std::string, QLabel*> m_Figures;
    // Top left corner of the ship picture in pixels.
    CityPoint m_Point;
    // True while a no-people notice waits in the event queue.
    bool m_bNoticeQueued = false;
    std::unique_ptr<CCityPainter> m_pPainter;
};
