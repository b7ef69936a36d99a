#pragma once
// The turn's events as the report import left them in events_t.dat, in file
// order. Each event is bound when read to the game object it names, so the
// event tree can show its text and open that object's information dialog.

#include <string>

#include "model/collections/COwnedList.h"
#include "model/events/TurnEvent.h"

class CGameModel;

class CListEvent : public COwnedList<TurnEvent> {
public:
    // Appends the events of events_t.dat of the turn folder; a turn without the
    // file has none. Battle events number the battles of the turn from 1 and list
    // them in the model's battle list. False after "STR_ERROR_EVENT
    // CListEvent::InitListEvent()." when the file cannot be read, ends in a record
    // cut short (the events before it stay) or gives a cell outside the grid (that
    // event stays without a place).
    bool InitListEvent();

    // The text the event tree shows; "" for a null event.
    static std::string GetEventText(const TurnEvent* event);
    // Opens the information dialog of the event's object through the host.
    static void ShowEventDetails(const TurnEvent* event);

private:
    void BindEvent(TurnEvent& event, CGameModel& model);

    unsigned m_nBattleCounter = 0;  // battle events met so far this turn
};
