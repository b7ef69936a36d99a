#pragma once
// The start-up options of the main frame. The caller sets the three fields
// from the frame, runs DoModal and writes them back after OK.

#include <QDialog>

class QCheckBox;

class CDlgSettings : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSettings(QWidget* parent = nullptr);
    int DoModal();

    bool m_bShowEvents = false;
    bool m_bShowGrid = false;
    bool m_bShowTip = false;

private:
    void OnOK();

    QCheckBox* m_pShowEvents;
    QCheckBox* m_pShowTip;
    QCheckBox* m_pShowGrid;
};
