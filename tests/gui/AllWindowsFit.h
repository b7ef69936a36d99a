#pragma once
// Every window of the program opened on the demo world, as the player opens
// it, and looked at: a fault of WindowFit fails the test with the window's
// name. Run at the default font and at a font 1.25 times as large.

#include <gtest/gtest.h>

#include <QFont>
#include <QList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "FrameWorld.h"

class CGameBuilding;
class CGameModel;
class CGameObject;
class CMainFrame;
class QWidget;

class AllWindowsFit : public FrameWorld, public ::testing::WithParamInterface<double> {
protected:
    struct Row {
        const char* window;
        // Opens the window; modal dialogs reach Look through the modal hook,
        // modeless windows are handed to it by the step.
        std::function<void(AllWindowsFit&)> open;
    };

    void SetUp() override;
    void TearDown() override;
    // Opens each row's window, looks at it and closes it again.
    void Check(std::initializer_list<Row> rows);

public:
    // Shows the window, lets its layouts settle and fails on what does not fit.
    void Look(QWidget& window);
    CMainFrame& Frame() { return *m_pFrame; }
    CGameModel& Model();
    // The shown window of a class, null when none shows.
    template <class Window>
    static Window* Shown() {
        for (QWidget* window : TopLevelWindows())
            if (auto* shown = dynamic_cast<Window*>(window); shown && shown->isVisible()) return shown;
        return nullptr;
    }
    // Looks at the shown window of a class; fails when none shows.
    template <class Window>
    void LookAtShown() {
        Window* window = Shown<Window>();
        EXPECT_NE(window, nullptr) << m_strRow << ": the window does not show";
        if (window) Look(*window);
    }
    // The popup entry id for the object, as the popup menus start it.
    // A menu entry of the main frame, as the menu starts it.
    void Command(int id);
    // The capital's building of a type, null when it has none.
    CGameBuilding* CapitalBuilding(const char* type);
    // param: the science field or the resource of the science and resource popups.
    void Popup(int id, CGameObject* object, CGameObject* sub = nullptr, std::intptr_t param = 0);

private:
    // The program's windows, once the events that open them have run.
    static QList<QWidget*> TopLevelWindows();

    std::unique_ptr<CMainFrame> m_pFrame;
    QFont m_OldFont;
    std::string m_strRow;
    int m_nLooked = 0;
};
