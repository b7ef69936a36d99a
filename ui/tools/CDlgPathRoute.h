#pragma once
// "  Path Route": edits one path cell by cell on the map; its owner (the
// Route Advisor) hands in the cells the player clicks.

#include <QPointer>

#include "ui/tools/CDlgPathRouteLogic.h"
#include "ui/tools/CToolWindow.h"

class CViewTactic;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDlgPathRoute : public CToolWindow {
    Q_OBJECT
public:
    CDlgPathRoute(QObject* owner, CViewTactic* view, QWidget* parent = nullptr);

    void SetOwner(QObject* owner) { m_pOwner = owner; }
    void SetView(CViewTactic* view);
    CDlgPathRouteLogic& Logic() { return m_Logic; }

    void EnableTypeButtons(bool enable);
    // Applies the clicked cell with the step-back flag.
    void AddPoint();
    void SavePath();
    void Cancel();

    int m_nClickX = -1, m_nClickY = -1;
    int m_bStepBack = 0;

    QLineEdit* GetNameEdit() const { return m_pName; }
    QRadioButton* GetGroundButton() const { return m_pGround; }
    QRadioButton* GetSeaButton() const { return m_pSea; }
    QPushButton* GetSaveButton() const { return m_pSave; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void reject() override { Cancel(); }
    // Enter only takes the values of the controls.
    void accept() override { TakeValues(); }

private:
    void TakeValues();
    void SetViewCell(std::uint16_t x, std::uint16_t y);

    CDlgPathRouteLogic m_Logic;
    QPointer<QObject> m_pOwner;
    QPointer<CViewTactic> m_pView;
    std::string m_strName;
    QLineEdit* m_pName;
    QRadioButton* m_pGround;
    QRadioButton* m_pSea;
    QPushButton* m_pSave;
};
