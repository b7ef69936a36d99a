#pragma once
// The tree of the turn's events under their category headings, each with its
// icon. Its current event is what the owners open and centre the map on.

#include <QPoint>
#include <QTreeWidget>

struct TurnEvent;

class CTreeEvent : public QTreeWidget {
    Q_OBJECT
public:
    enum { kCategoryCount = 10 };

    explicit CTreeEvent(QWidget* parent = nullptr);

    // The category of an event code; -1 for a code outside every range.
    static int CategoryOf(unsigned code);
    static const char* CategoryHeading(int category);

    void InitImageList();
    // A heading appended at the top level; category 0 is "No events".
    QTreeWidgetItem* InsertEventGroup(int category);
    void InitEventTree();
    // The click notification: the event of the item at pos (viewport coordinates), or none.
    void SelectEventAtCursor(const QPoint& pos);
    // The selection-change notification.
    void SetSelectedEvent();

    static const TurnEvent* EventOf(const QTreeWidgetItem* item);
    const TurnEvent* GetCurEvent() const { return m_pCurEvent; }
    QTreeWidgetItem* GetCategoryRoot(int category) const { return m_hRoots[category]; }

signals:
    void Clicked(const QPoint& pos);
    void RightClicked(const QPoint& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TurnEvent* m_pCurEvent = nullptr;
    QTreeWidgetItem* m_hRoots[kCategoryCount] = {};
};
