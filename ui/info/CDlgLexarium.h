#pragma once
// The encyclopedia of the sciences, building types and resources of the turn.

#include "ui/info/CDlgLexariumBase.h"

class CDlgLexarium : public CDlgLexariumBase {
    Q_OBJECT

public:
    explicit CDlgLexarium(QWidget* parent = nullptr);

protected:
    std::vector<LexariumItem> BuildTree() const override;
    QIcon Icon(int index) const override;
    InfoDialogChoice Choose(CGameObject* object) const override;
};
