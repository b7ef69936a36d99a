/*
 * Declares a page whose state lives in m_Logic, while its widgets only show that state. The widget
 * pointers stay null until OnInitDialog has run, and so does what the accessors return. The
 * widgets are children of the page, so Qt deletes them with it.
 */
#pragma once
// The city window's "Recruit Unit" page: a unit designed from the city's
// weapons, armour and equipment, its figures and picture, its recruitment and
// the saved designs.

#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CUnitPageLogic.h"
#include "ui/city/CityDrawing.h"

class CCityPainter;
class CListCtrlColumns;
class CUpDown;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CCityPropertyPageUnit : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageUnit();
    ~CCityPropertyPageUnit() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnChooseItem(CUnitPageLogic::ItemList list);
    void OnChooseDesign(int index);
    void OnRecruit();
    void OnDeleteDesign();
    void OnSaveDesign();

    CUnitPageLogic& Logic() { return m_Logic; }
    // The value is used as an array index unchecked, so it must be 0, 1 or 2.
    CListCtrlColumns* List(CUnitPageLogic::ItemList list) const { return m_pLists[list]; }
    QComboBox* Designs() const { return m_pDesigns; }
    CUpDown* People() const { return m_pPeople; }
    QLineEdit* NameEdit() const { return m_pName; }
    QPushButton* RecruitButton() const { return m_pRecruit; }
    QString Figure(const char* name) const;
    // The picture's layers as the page draws them.
    CityDrawing Picture() const;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillLists();
    void FillDesigns();
    void EnableControls();
    bool ReadName();

    CUnitPageLogic m_Logic;
    // Indexed by ItemList. A null first entry tells OnSetActive that the controls are not built
    // yet.
    CListCtrlColumns* m_pLists[3] = {};
    QComboBox* m_pDesigns = nullptr;
    QLineEdit* m_pName = nullptr;
    CUpDown* m_pPeople = nullptr;
    QLabel* m_pLimit = nullptr;
    QPushButton* m_pRecruit = nullptr;
    QPushButton* m_pInfo = nullptr;
    // Value labels by figure name, filled once in OnInitDialog.
    std::map<std::string, QLabel*> m_Figures;
    // Top left corner of the unit's picture in pixels, worked out in OnInitDialog.
    CityPoint m_Point;
    // True while the no-people message waits in the event loop.
    bool m_bNoticeQueued = false;
    std::unique_ptr<CCityPainter> m_pPainter;
};
