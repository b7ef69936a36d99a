#include "ui/info/CDlgInfoGroup.h"

#include <QToolButton>

CDlgInfoGroup::CDlgInfoGroup(QWidget* parent, int width, int height) : CDlgInfo(parent, width, height) {
    AddPictureFrame(7, 3, 55, 55);
    AddPictureFrame(7, 90, 55, 55);
    m_pLeft = new QToolButton(this);
    m_pLeft->setObjectName("previous");
    m_pLeft->setArrowType(Qt::LeftArrow);
    m_pLeft->setGeometry(DialogRect(12, 148, 20, 12));
    m_pRight = new QToolButton(this);
    m_pRight->setObjectName("next");
    m_pRight->setArrowType(Qt::RightArrow);
    m_pRight->setGeometry(DialogRect(37, 148, 20, 12));
    for (QToolButton* button : {m_pLeft, m_pRight}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    connect(m_pLeft, &QToolButton::clicked, this, [this] { OnHScroll(-1); });
    connect(m_pRight, &QToolButton::clicked, this, [this] { OnHScroll(+1); });
    // The pager line beside the arrows that step it, clear of the group's column.
    AddField("Pager", 68, 149, 0, 68, 100);
}

void CDlgInfoGroup::EnablePager(bool enabled) {
    m_pLeft->setEnabled(enabled);
    m_pRight->setEnabled(enabled);
}

void CDlgInfoGroup::OnHScroll(int delta) {
    // The whole dialog is drawn again, the new member's pictures with it.
    if (Step(delta)) update();
}
