#pragma once
// Science: its cost, what it opens, and four view buttons that open the
// dialogs of the types it opens over this one.

#include <array>

#include "ui/info/CDlgInfoType.h"
#include "ui/info/CTypeInfoTexts.h"

class QPushButton;

class CDlgInfoScience : public CDlgInfoType {
    Q_OBJECT

public:
    explicit CDlgInfoScience(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnView(int button);

    std::array<QPushButton*, 4> m_pView{};
    InfoDialogChoice m_Views[4];
};
