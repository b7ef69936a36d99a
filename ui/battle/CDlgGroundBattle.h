#pragma once
// The battle replay: the field with every fighter, the counters of both sides,
// two fighter panels beside it, and the events read one by one on a timer or
// step by step, then the result.

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <filesystem>

#include "ui/battle/CBattleReplay.h"
#include "ui/pictures/CBitBuffer.h"

#include "ui/battle/CDlgBattleWarrior.h"
class QLabel;
class QLineEdit;
class QPushButton;

class CDlgGroundBattle : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGroundBattle(QWidget* parent = nullptr);
    ~CDlgGroundBattle() override;

    // Opens the battle file and, when it opened, runs the replay; false when it did not open.
    static bool ShowBattle(const std::filesystem::path& path, QWidget* parent);

    bool OpenBattleFile(const std::filesystem::path& path) { return m_Replay.OpenBattleFile(path); }
    bool ReadBattleHeader() { return m_Replay.ReadBattleHeader(); }
    void CloseBattleFile() { m_Replay.CloseBattleFile(); }
    // The result of a simulation: side A always the player's.
    void ShowSimulationResult();
    bool ReInitDialog();
    int DoModal();
    // Makes the panels and loads the battle; DoModal runs it first.
    void OnInitDialog();

    void OnStart();
    void OnRun();
    void OnStep();
    void OnStop();
    void OnResult();
    // One event handed in from outside, applied as if read.
    void OnBattleEvent(const BattleEvent& event);
    void OnBattleEnd();

    CBattleReplay& Replay() { return m_Replay; }
    CDlgBattleWarrior* PanelA() const { return m_pPanelA; }
    CDlgBattleWarrior* PanelB() const { return m_pPanelB; }
    const QImage& FieldImage() const { return m_Field.Image(); }
    int Interval() const { return m_nInterval; }
    bool IsRunning() const { return m_Timer.isActive(); }

    static constexpr int kFieldX = 20;
    static constexpr int kFieldY = 24;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnTimer();
    // Reads the next event; at the end, the result.
    void ReadEvent();
    void SetButtons(bool start, bool run, bool step, bool stop);
    void UpdatePanels();
    void WriteControls();
    void ComposeField();
    void DrawFighter(class QPainter& painter, const CBattleReplay::BattleFighter& fighter) const;
    void PlacePanels();
    // The interval as typed, when it is a number from 1 to 1000.
    bool ValidateInterval();

    CBattleReplay m_Replay;
    CBitBuffer m_Field;
    QTimer m_Timer;
    int m_nInterval = 500;
    class CBattleFieldView* m_pFieldView;
    QPointer<CDlgBattleWarrior> m_pPanelA;
    QPointer<CDlgBattleWarrior> m_pPanelB;
    QLineEdit* m_pInterval;
    QPushButton* m_pStart;
    QPushButton* m_pRun;
    QPushButton* m_pStep;
    QPushButton* m_pStop;
    QPushButton* m_pResult;
    QLabel* m_pNames[2];
    QLabel* m_pOrders[2];
    QLabel* m_pCounters[2][4];
};
