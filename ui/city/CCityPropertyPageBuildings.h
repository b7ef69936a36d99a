#pragma once
// The base of the five building pages: the city's buildings of the page's
// category in an owner-drawn list on the left half with its scroll bar, the
// selection, the building popup and the type information on a double click.
// A page adds its right half (DrawPage) and its finished buildings' line.

#include <memory>

#include "ui/city/CBuildingList.h"
#include "ui/city/CCityPropertyPage.h"

class CCityPainter;
class CGameBuilding;
class QScrollBar;

class CCityPropertyPageBuildings : public CCityPropertyPage {
    Q_OBJECT
public:
    static constexpr int kScrollBarId = 1330;

    CCityPropertyPageBuildings(const QString& caption, CBuildingList::Category category, const char* emptyText);
    ~CCityPropertyPageBuildings() override;

    // Stores the city and rebuilds the list; a page with controls refills.
    void SetCity(CGameCity* city) override;
    // The common part of the fill: the scroll bar.
    void OnSetActive() override;

    void SetLayout(double sx, double sy);
    // The building under a point, selecting its row; null for none.
    CGameBuilding* HitTest(int x, int y);
    // Moves the selection frame to a row (drawn by the next paint), or takes it away.
    void DrawSelection(int index, bool erase);
    const CBuildingList& List() const { return m_List; }
    QScrollBar* ScrollBar() const { return m_pScrollBar; }
    // The scroll bar's codes as the list takes them.
    void OnVScroll(CBuildingList::ScrollCode code, int position);

protected:
    void OnInitDialog() override;
    // The production line of a finished building of the page.
    virtual CBuildingLine ProductionLine(const CGameBuilding& building) const;
    // "People: %u" only for buildings under construction.
    virtual bool PeopleOnlyInConstruction() const { return false; }
    // The page's own drawing beside the list.
    virtual void DrawPage(CityDrawing& /*drawing*/) {}
    // The right button on a building: the building popup.
    virtual void OnRightButton(CGameBuilding* building, const QPoint& at);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    CBuildingList m_List;

private:
    void FillScrollBar();
    void OnScrollAction(int action);

    const char* m_pEmptyText;
    QScrollBar* m_pScrollBar = nullptr;
    std::unique_ptr<CCityPainter> m_pPainter;
};
