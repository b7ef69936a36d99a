#pragma once
// "  Training experience": the trainable units of an army or armed ships of a
// fleet with their medals; a double or right click ticks or unticks the
// focused row; the government's money and what the ticked rows cost are
// shown beside the money icon.

#include <QDialog>
#include <QIcon>
#include <QVector>

#include "orders/forms/CDlgTrainingExperienceLogic.h"

class CListCtrlColumns;
class QLabel;

class CDlgTrainingExperience : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTrainingExperience(QWidget* parent = nullptr);
    int DoModal();

    // The eight 16 x 16 pictures of the rows, drawn here: the medals of the
    // levels 0..5, the ticked mark, and an unused one; green is transparent.
    static QImage MedalStrip();
    static QVector<QIcon> MedalIcons();

    CDlgTrainingExperienceLogic m_Logic;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnToggle();
    void OnOK();
    void ShowValues();

    CListCtrlColumns* m_pList;
    QLabel* m_pMoney;
    QLabel* m_pCost;
    QPoint m_IconPoints[2];
};
