/*
 * Builds the fixture that drives the tactical map inside the main frame: the constructor puts the
 * world together, Open writes it and opens the frame, and CellPixel turns a map cell into the view
 * pixel that Click sends a mouse event to. Open has to come before Click, Key and CellPixel, since
 * view is null until then. MessageRecorder and RecordingCommand note as text what reaches a window
 * or a command.
 */
#include "TacticWorld.h"

#include <QCoreApplication>
#include <QTest>

#include "MoveWorld.h"
#include "ui/UserMessages.h"
#include "ui/frame/CMainFrame.h"
#include "ui/views/CViewTactic.h"

MessageRecorder::MessageRecorder(QObject* target) {
    if (target) target->installEventFilter(this);
}

std::vector<std::string> MessageRecorder::Of(int id) const {
    std::vector<std::string> found;
    // The space ends the id, so 1 does not match a message such as "15 3,4".
    const std::string prefix = std::to_string(id) + " ";
    for (const std::string& message : messages)
        if (message.rfind(prefix, 0) == 0) found.push_back(message.substr(prefix.size()));
    return found;
}

bool MessageRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser) {
        if (const auto* message = dynamic_cast<const CUserMessageEvent*>(event))
            messages.push_back(std::to_string(message->Id()) + " " + std::to_string(message->WParam()) + "," +
                               std::to_string(message->LParam()));
    }
    // The base filter returns false, so the window still gets the event.
    return QObject::eventFilter(watched, event);
}

void RecordingCommand::SetMapPoint(std::int32_t x, std::int32_t y, bool stepBack) {
    m_Calls.push_back((stepBack ? "back " : "point ") + std::to_string(x) + "," + std::to_string(y));
}

bool RecordingCommand::OnMapPoint() {
    m_Calls.push_back("map");
    return true;
}

void RecordingCommand::AddOrder(std::uint32_t argument) {
    m_Calls.push_back("add " + std::to_string(argument));
}

TacticWorld::TacticWorld() {
    // Kept because the next line replaces the world; its game and turn are put back after that.
    const World base = world;
    world = MoveWorld();
    world.game = base.game;
    world.turn = base.turn;
    world.governments.push_back(Nation("abc", "Telonia"));
    // A crowded cell: an own and a foreign army at (12, 12).
    world.armies.push_back({.id = "abcg7", .name = "Guard", .speed = 3, .x = 12, .y = 12});
    world.armies.push_back({.id = "xyzg2", .name = "Spear", .speed = 3, .x = 12, .y = 12});
    world.units.push_back({.id = "abcu7", .carrier = "abcg7", .name = "Pikes", .people = 10, .speed = 3});
    world.units.push_back({.id = "xyzu2", .carrier = "xyzg2", .name = "Axes", .people = 10, .speed = 3});
}

void TacticWorld::Open() {
    WriteWorld();
    frame = OpenFrame();
    prompt = std::make_unique<ScriptedPrompt>();
    view = frame->GetViewTactic();
    ASSERT_NE(view, nullptr);
    frame->resize(1000, 700);
    // Messages posted while opening are handled now, so they cannot disturb the position set
    // below.
    Deliver();
    view->Geometry().SetTopLeft(0, 0);
    view->Geometry().SetCurrentCell(0, 0);
}

QPoint TacticWorld::CellPixel(int x, int y) const {
    const CViewGeometry& g = view->Geometry();
    const int tileW = g.TileWidth(), tileH = g.TileHeight();
    const int dx = CViewGeometry::Wrap(x - g.Left(), g.MapWidth());
    const int dy = CViewGeometry::Wrap(y - g.Top(), g.MapHeight());
    // Odd rows are shifted by half a tile, judged by the map row y and not by dy. With tiles of 48
    // by 24 and the top-left cell at (0, 0), cell (2, 3) gives (144, 48).
    return {dx * tileW + tileW / 2 + (y % 2 != 0 ? tileW / 2 : 0), dy * (tileH / 2) + tileH / 2};
}

void TacticWorld::Click(int x, int y, Qt::MouseButton button) {
    QTest::mouseClick(view, button, Qt::NoModifier, CellPixel(x, y));
}

void TacticWorld::Key(int key) {
    QTest::keyClick(view, static_cast<Qt::Key>(key));
}

void TacticWorld::Deliver() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
