#pragma once
// The encyclopedia of the surface types and natural resources of the game.

#include "ui/info/CDlgLexariumBase.h"

class CDlgLexariumPlanet : public CDlgLexariumBase {
    Q_OBJECT

public:
    explicit CDlgLexariumPlanet(QWidget* parent = nullptr);

protected:
    std::vector<LexariumItem> BuildTree() const override;
    QIcon Icon(int index) const override;
    InfoDialogChoice Choose(CGameObject* object) const override;
};
