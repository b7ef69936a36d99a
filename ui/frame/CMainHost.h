#pragma once
// The game model's host in the program: pictures from the open game's
// registry, route moves and the replay through the order list, notices to
// the information view and the overview map.

#include "model/IGameHost.h"

class CMainFrame;

class CMainHost : public IGameHost {
public:
    explicit CMainHost(CMainFrame& frame) : m_Frame(frame) {}

    CBitBuffer* GetBitBuf(const std::string& name) override;
    void AddNewBitmap(const std::string& name) override;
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

private:
    CMainFrame& m_Frame;
    int m_nWaitDepth = 0;
};
