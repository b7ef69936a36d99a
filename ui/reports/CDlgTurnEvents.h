#pragma once
// The turn's events under their categories, to browse, with the setting
// whether the dialog opens by itself at start-up and after a turn is loaded.

#include <QDialog>

class CTreeEvent;
class QCheckBox;

class CDlgTurnEvents : public QDialog {
    Q_OBJECT
public:
    // showAtStartup: the main frame's setting; "Close" writes the box back into it.
    CDlgTurnEvents(int& showAtStartup, QWidget* parent = nullptr);
    int DoModal();

    void OnOK();
    CTreeEvent* Tree() const { return m_pTree; }

private:
    void OnInitDialog();

    int& m_bShowAtStartup;
    CTreeEvent* m_pTree;
    QCheckBox* m_pStartup;
};
