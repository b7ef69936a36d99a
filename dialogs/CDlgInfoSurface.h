#pragma once
// Surface type: move costs, defence and yields, with its tile.

#include "dialogs/CDlgInfoType.h"

class CDlgInfoSurface : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoSurface(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
