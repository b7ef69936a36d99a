#pragma once
// The city window: a tool window of the main frame (or of the modal dialog
// that opened it, which it closes with) with the header strip of
// the shown city, the property sheet below it and the stepper through the
// player's cities. One exists at a time; the registry names it and its city
// while it is open. Closing it tells the window that opened it.

#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <array>
#include <memory>

#include "ui/DialogUnits.h"
#include "ui/city/CityDrawing.h"

class CGameCity;
class CCityPainter;
class CCityPropertySheet;
class CUpDown;
class QPushButton;

class CCityFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepperId = 115;

    // owner: the window the frame stands over (the main frame, or the modal
    // dialog that runs).
    explicit CCityFrame(QWidget* owner);
    ~CCityFrame() override;

    // Shows the city; parent is told (UWM_REFRESH) when the window closes.
    bool Create(CGameCity* city, QWidget* parent);
    // Closes the window once: tells the parent, clears the registry and
    // deletes the frame from the event loop.
    void DestroyWindow();
    bool IsClosing() const { return m_bClosing; }

    CCityPropertySheet* GetSheet() const { return m_pSheet; }
    // The stepper's position and range; the player steps it with the two
    // arrow buttons (left: the previous city).
    CUpDown* GetStepper() const { return m_pStepper; }
    QPushButton* GetStepButton(int steps) const { return steps < 0 ? m_pStepLeft : m_pStepRight; }
    unsigned GetCityNumber() const { return m_nCityNumber; }
    unsigned GetCityCount() const { return m_nCityCount; }
    const std::array<CityPoint, 9>& GetHeaderPoints() const { return m_Points; }

    // The stepper's new position.
    void OnHScroll(int position);
    // The caption of the shown city.
    void UpdateCaption();
    // The shown city's figures changed: the caption and the header again.
    void ShowCityFigures();
    // Repaints the top strip of the given height (at the original font).
    void InvalidateHeader(int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnCreate();
    QPushButton* StepButton(QStyle::StandardPixmap arrow, const char* name, int steps);

    CCityPropertySheet* m_pSheet = nullptr;
    CUpDown* m_pStepper = nullptr;
    QPushButton* m_pStepLeft = nullptr;
    QPushButton* m_pStepRight = nullptr;
    CDialogUnits m_Units{CDialogUnits::kBaseX, CDialogUnits::kBaseY};
    CityPoint m_NumberAt;
    QPointer<QWidget> m_pParent;
    unsigned m_nCityNumber = 0;
    unsigned m_nCityCount = 0;
    std::array<CityPoint, 9> m_Points{};
    std::unique_ptr<CCityPainter> m_pPainter;
    bool m_bClosing = false;
};
