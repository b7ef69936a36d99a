#pragma once
// What the cargo-route, trade-route and accept windows share: a modeless tool
// window of a page, made fresh for each opening and deleted when it closes,
// and the hand-over to the tactical view's Route Advisor, for which the city
// window and the dialog are hidden until the advisor closes.

#include <QDialog>
#include <QPointer>
#include <vector>

#include "ui/city/CityStockRules.h"

class CCityPropertyPage;
class CGameCity;
class QComboBox;
class QWidget;

class CDlgRoute : public QDialog {
    Q_OBJECT
public:
    CDlgRoute(CCityPropertyPage* page, int widthUnits, int heightUnits);
    // A dialog gone while its advisor is open ends the route mode.
    ~CDlgRoute() override;

    // Hides (false) or shows the city window, the page and the dialog.
    void ShowAll(bool show);
    // The Route Advisor between the cells of a and b; a new path is drawn at once when asked.
    void OpenAdvisor(const CGameCity& a, const CGameCity& b, bool newPath);
    bool IsAdvisorOpen() const { return m_bAdvisorOpen; }

protected:
    bool event(QEvent* event) override;
    // The path routes again, after the advisor closed.
    virtual void FillRoutes() = 0;
    // Closes and deletes the dialog (after its order).
    void Finish();
    QRect Rect(int x, int y, int w, int h) const;
    // A combo of choices, the first selected.
    static void FillCombo(QComboBox* combo, const std::vector<Choice>& choices, int selected);

    CCityPropertyPage* m_pPage;

private:
    QPointer<QWidget> m_pView;
    bool m_bAdvisorOpen = false;
};
