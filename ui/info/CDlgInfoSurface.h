#pragma once
// Surface type: move costs, defence and yields, with its tile.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoSurface : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoSurface(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
