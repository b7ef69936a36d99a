#pragma once
// Map Point Info: what the player knows of one cell of the map.

#include "ui/info/CDlgInfo.h"

class CDlgInfoMapPoint : public CDlgInfo {
    Q_OBJECT

public:
    explicit CDlgInfoMapPoint(QWidget* parent = nullptr);

    int m_nX = 0;
    int m_nY = 0;

protected:
    void OnInitDialog() override;
};
