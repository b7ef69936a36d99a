#pragma once
// The base of the army and fleet dialogs: the group's header, and the panel
// of one unit (ship) at a time with a pager of two arrow buttons.

#include "ui/info/CDlgInfo.h"

class QToolButton;

class CDlgInfoGroup : public CDlgInfo {
    Q_OBJECT

public:
    CDlgInfoGroup(QWidget* parent, int width, int height);

protected:
    // Steps the group by delta; false when nothing changed.
    virtual bool Step(int delta) = 0;
    // Enables the pager when the group has members.
    void EnablePager(bool enabled);

private:
    void OnHScroll(int delta);

    QToolButton* m_pLeft;
    QToolButton* m_pRight;
};
