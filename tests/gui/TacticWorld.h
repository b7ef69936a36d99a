#pragma once
// The main frame opened on the move world (MoveWorld.h, with an own and a
// foreign army on (12, 12)) with its views, for
// the tactical map's input and the popups: clicks and keys on map cells, the
// user messages a window receives, and a command that records its map points.

#include <QObject>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "ScriptedPrompt.h"
#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CMainFrame;
class CViewTactic;
class QEvent;

// Records the user messages that reach a window ("15 3,4"), sent or posted.
class MessageRecorder : public QObject {
public:
    explicit MessageRecorder(QObject* target);
    std::vector<std::string> messages;
    // The messages of one id, as "w,l".
    std::vector<std::string> Of(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A command that records its map points and order calls ("point 3,4",
// "back 3,4", "map", "add 0").
class RecordingCommand : public CCommand {
public:
    explicit RecordingCommand(std::vector<std::string>& calls, std::uint32_t code = 2)
        : CCommand("Test", code), m_Calls(calls) {}
    void SetMapPoint(std::int32_t x, std::int32_t y, bool stepBack) override;
    bool OnMapPoint() override;
    void AddOrder(std::uint32_t argument) override;

private:
    std::vector<std::string>& m_Calls;
};

class TacticWorld : public FrameWorld {
protected:
    TacticWorld();
    // Opens the frame with the view's top-left cell at (0, 0).
    void Open();
    // The view pixel at the middle of a cell.
    QPoint CellPixel(int x, int y) const;
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void Key(int key);
    // Any posted messages are delivered.
    static void Deliver();

    std::unique_ptr<CMainFrame> frame;
    CViewTactic* view = nullptr;
    // Over the frame's own prompt while the frame is open.
    std::unique_ptr<ScriptedPrompt> prompt;
};
