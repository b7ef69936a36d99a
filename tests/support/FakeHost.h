#pragma once
// A host for model tests: hands out a distinct fake picture per name and
// records everything else the model tells it, in order. Installs itself into
// the registry for its lifetime.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/CRegistry.h"
#include "model/IGameHost.h"

class FakeHost : public IGameHost {
public:
    struct RouteMove {
        std::string id;  // the army's or fleet's id
        bool fleet = false;
        std::uint16_t route = 0;
        std::string steps;
    };
    struct Details {
        DetailsDialog dialog;
        CGameObject* object;
        std::string caption;
    };
    struct Cell {
        int x, y;
        bool operator==(const Cell&) const = default;
    };

    explicit FakeHost(CRegistry& registry);
    ~FakeHost() override;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    CBitBuffer* GetBitBuf(const std::string& name) override;
    void AddArmyRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) override;
    void AddFleetRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) override;
    void ApplyMoveOrders() override;
    bool CheckOrderFile(const std::filesystem::path& orderFile) override;
    bool ReadOrder(const std::filesystem::path& orderFile) override;
    void ClearOrders() override;
    void DestroyInfoSheet() override;
    void InitViewInfo() override;
    void CenterOverviewOn(int x, int y) override;
    void CloseCityWindow() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ShowDetails(DetailsDialog dialog, CGameObject* object, const std::string& captionPrefix) override;

    // The fake picture that GetBitBuf hands out for a name (made on first use).
    CBitBuffer* Picture(const std::string& name);
    const std::vector<std::string>& AskedPictures() const { return m_Asked; }

    // The names of the calls other than GetBitBuf, in order ("ApplyMoveOrders", "CenterOverviewOn", ...).
    const std::vector<std::string>& Calls() const { return m_Calls; }
    // Forgets the calls, route moves, order files and centres recorded so far.
    void ClearCalls();
    const std::vector<RouteMove>& RouteMoves() const { return m_RouteMoves; }
    const std::vector<std::filesystem::path>& OrderFiles() const { return m_OrderFiles; }
    const std::vector<Cell>& Centres() const { return m_Centres; }
    const std::vector<Details>& DetailsShown() const { return m_Details; }
    // What ReadOrder answers (true unless set).
    void SetReadOrderResult(bool result) { m_bReadOrderResult = result; }
    // What CheckOrderFile answers (true unless set).
    void SetCheckOrderResult(bool result) { m_bCheckOrderResult = result; }

private:
    CRegistry& m_Registry;
    IGameHost* m_pPrevious;
    std::map<std::string, std::unique_ptr<char>> m_Pictures;
    std::vector<std::string> m_Asked;
    std::vector<std::string> m_Calls;
    std::vector<RouteMove> m_RouteMoves;
    std::vector<std::filesystem::path> m_OrderFiles;
    std::vector<Cell> m_Centres;
    std::vector<Details> m_Details;
    bool m_bReadOrderResult = true;
    bool m_bCheckOrderResult = true;
};
