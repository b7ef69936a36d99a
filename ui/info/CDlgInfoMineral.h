#pragma once
// Natural resource: productivity and type over its ground tile.

#include "ui/info/CDlgInfoType.h"

class CDlgInfoMineral : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoMineral(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
