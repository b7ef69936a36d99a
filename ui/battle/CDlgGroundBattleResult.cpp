/*
 * Lays a battle's ready-made texts out in a grid with a caption column, one column for the player
 * and one for the enemy. The constructor copies the texts and builds the labels; DoModal then
 * refreshes the result line and runs the dialog.
 */
#include "ui/battle/CDlgGroundBattleResult.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgGroundBattleResult::CDlgGroundBattleResult(const CBattleReplay::ResultTexts& texts, QWidget* parent)
    : QDialog(parent), m_Texts(texts) {
    setWindowTitle("  Battle Result");
    SetResultText();
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    // Value cells are given an object name to be found by; captions pass none.
    auto cell = [this, grid](const std::string& text, int row, int column, const char* name = nullptr) {
        auto* label = new QLabel(ToQString(text), this);
        if (name) label->setObjectName(name);
        grid->addWidget(label, row, column);
        return label;
    };
    cell("Your ", 0, 1);
    cell("Enemy", 0, 2);
    cell("Army", 1, 0);
    cell(m_Texts.m_strYourArmy, 1, 1, "yourArmy");
    cell(m_Texts.m_strEnemyArmy, 1, 2, "enemyArmy");
    cell("Civilian", 2, 0);
    cell(m_Texts.m_strYourCivilian, 2, 1, "yourCivilian");
    cell(m_Texts.m_strEnemyCivilian, 2, 2, "enemyCivilian");
    m_pResult = new QLabel(ToQString(m_strResult), this);
    m_pResult->setObjectName("result");
    grid->addWidget(m_pResult, 3, 0, 1, 3);
    cell("Casualties", 4, 0);
    cell(m_Texts.m_strYourCasualties, 4, 1, "yourCasualties");
    cell(m_Texts.m_strEnemyCasualties, 4, 2, "enemyCasualties");
    cell("Prisoners", 5, 0);
    cell(m_Texts.m_strYourPrisoners, 5, 1, "yourPrisoners");
    cell(m_Texts.m_strEnemyPrisoners, 5, 2, "enemyPrisoners");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgGroundBattleResult::SetResultText() {
    m_strResult = CBattleReplay::ResultLine(m_Texts.m_nResult);
}

// m_Texts is public, so its m_nResult may have changed since construction and the line is made
// again. The other labels keep the text they were built with.
int CDlgGroundBattleResult::DoModal() {
    SetResultText();
    m_pResult->setText(ToQString(m_strResult));
    return RunModal(*this);
}
