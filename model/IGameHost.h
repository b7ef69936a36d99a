#pragma once
// What the model needs of the program around it: pictures, the automatic route
// moves and the replay of an order file (the order system), and notices to the
// information view, the overview map and the city window. The main window
// implements it; tests use a fake. The model reaches it only through the
// registry. Every operation has a do-nothing default, so a model without
// windows or order system (tools, benchmarks, model tests) carries on as if the
// windows had nothing to show. The folders and the turn number are not asked
// of the host: they live in the registry.

#include <cstdint>
#include <filesystem>
#include <string>

class CBitBuffer;
class CGameArmy;
class CGameFleet;
class CGameObject;

class IGameHost {
public:
    // The information dialogs that an event's details open.
    enum class DetailsDialog {
        NonCityBuildingType,
        CityBuildingType,
        ShipHull,
        Resource,
        Science,
        OwnGovernmentReport,
        ForeignGovernmentReport,
        BattleReplay,
    };

    virtual ~IGameHost() = default;

    // The picture registered under a short name ("00ct" stands in for a missing
    // one); null when there are no pictures.
    virtual CBitBuffer* GetBitBuf(const std::string& name);
    // Registers a picture that a report import has put into the game's Bitmaps
    // folder; a name registered already stays as it is. The import has already
    // added the name's record to bitmaps.dat.
    virtual void AddNewBitmap(const std::string& name);

    // An automatic move of a group along a path route: a move order of the
    // remaining steps, loaded into the order list without being applied.
    virtual void AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps);
    virtual void AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps);
    // Applies the loaded move orders.
    virtual void ApplyMoveOrders();
    // Whether the file can be read as an order file (nothing is changed); false
    // when there is nothing to read it with.
    virtual bool CheckOrderFile(const std::filesystem::path& orderFile);
    // Reads an order file and replays it (the order list is emptied first);
    // false when nothing was replayed.
    virtual bool ReadOrder(const std::filesystem::path& orderFile);
    // Empties the order list.
    virtual void ClearOrders();

    // The information view drops its sheet before the model frees what it
    // shows, and builds it again afterwards.
    virtual void DestroyInfoSheet();
    virtual void InitViewInfo();
    // Asks the overview map to recentre on a cell (it does so after the model returns).
    virtual void CenterOverviewOn(int x, int y);
    // Closes the city window when one is open.
    virtual void CloseCityWindow();
    // Shows the wait cursor around a long model operation; calls nest.
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();

    // Opens the modal information dialog of an event's object, with the caption prefix.
    virtual void ShowDetails(DetailsDialog dialog, CGameObject* object, const std::string& captionPrefix);
};

// The installed host, or a host that does nothing while none is installed.
IGameHost& Host();

// The host's picture of that name; null while no host is installed.
CBitBuffer* GetPicture(const std::string& name);
// True when the turn is the main frame's current turn (the registry's turn number).
bool IsCurrentTurn(std::int64_t turn);
