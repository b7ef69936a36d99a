#pragma once
// The information sheet: one tab per page below the overview map. Its owner
// sets the rectangle before creating it; the pages belong to the sheet.

#include <QRect>
#include <QTabWidget>

class CInfoPropertyPage;
class CTabRows;

class CInfoPropertySheet : public QTabWidget {
public:
    explicit CInfoPropertySheet(QWidget* parent);

    void SetRect(const QRect& rect) { m_rcSheet = rect; }
    const QRect& GetRect() const { return m_rcSheet; }

    // Takes the page; pages keep the order in which they are added.
    void AddPage(CInfoPropertyPage* page);
    // Moves onto the rectangle, makes the last page the active one and shows the sheet.
    void Create();

    CInfoPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return currentIndex(); }
    void SetActivePage(int index) { setCurrentIndex(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect m_rcSheet;
    CTabRows* m_pTabs;
};
