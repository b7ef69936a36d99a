#pragma once
// "  Route Advisor": the game's map paths in a list, with New, Edit and
// Delete; its path editor edits one path on the map.

#include <QPointer>
#include <cstdint>

#include "ui/tools/CDlgPathRoute.h"
#include "ui/tools/CToolWindow.h"

class CGameRoute;
class CViewTactic;
class QComboBox;
class QPushButton;

class CDlgRouteAdvisor : public CToolWindow {
    Q_OBJECT
public:
    // owner: the window that asked for it, told when it closes; the view
    // when it is gone.
    CDlgRouteAdvisor(CViewTactic* view, QObject* owner, QWidget* parent = nullptr);
    ~CDlgRouteAdvisor() override;

    void FillRouteList();
    void EnableControls(bool enable);
    void OpenPathEditor();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSelchangeRoutes(int index);
    // Where UWM_GLOBAL_CENTERON goes (tests); the overview map otherwise.
    void SetOverviewWindow(QObject* window) { m_pOverview = window; }

    CGameRoute* GetSelectedRoute() const;
    CDlgPathRoute& PathEditor() { return m_PathEditor; }
    QComboBox* GetRouteList() const { return m_pRouteList; }
    QPushButton* GetNewButton() const { return m_pNew; }
    QPushButton* GetEditButton() const { return m_pEdit; }
    QPushButton* GetDeleteButton() const { return m_pDelete; }

protected:
    void OnCreate() override { FillRouteList(); }
    void OnDestroy() override;
    bool event(QEvent* event) override;

private:
    void OpenEditorWindow();
    void ShowSelectedOnMap();

    QPointer<CViewTactic> m_pView;
    QPointer<QObject> m_pOwner;
    QPointer<QObject> m_pOverview;
    std::uint16_t m_nSelected = 0;  // the selected route's number; 0 for none
    QComboBox* m_pRouteList;
    QPushButton *m_pNew, *m_pEdit, *m_pDelete;
    CDlgPathRoute m_PathEditor;
};
