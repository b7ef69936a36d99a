#pragma once
// The main frame opened on the city world (CityWorld.h: Rome, the capital,
// and Ostia of the player "abc"), for the city window: opening it, its pages
// and the messages that reach them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "FrameWorld.h"

class CCityFrame;
class CCityPropertySheet;
class CGameModel;
class CMainFrame;
class QWidget;

class CityWindowWorld : public FrameWorld {
protected:
    CityWindowWorld();
    ~CityWindowWorld() override;
    // Writes the world and opens the frame with its views.
    void Open();
    // The city window of a city on a page, opened as the popups open it.
    CCityFrame* OpenCity(const std::string& id, int page = 0, QWidget* parent = nullptr);
    CCityFrame* CityFrame() const;
    CCityPropertySheet* Sheet() const;
    CGameModel& Model() const;
    // Posted messages and deferred deletions are delivered.
    static void Deliver();
    // The order file's lines of the items with the code, without their line ends.
    std::vector<std::string> OrderLines(std::uint32_t code) const;

    std::unique_ptr<CMainFrame> frame;
};
