/*
 * Shows one fighter as a set of labels and a painted picture. The replay dialog hands over a Panel
 * through SetFighter, which only stores it, and then calls UpdateWarrior, which turns the fighter
 * into texts, fills the labels and asks for a repaint. paintEvent later draws the picture from the
 * same stored Panel. That Panel holds a plain pointer to a fighter the replay owns, so after a
 * reload a new one must be set before the next update or paint.
 */
#include "ui/battle/CDlgBattleWarrior.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/battle/BattlePictures.h"

namespace {

// The mark of an action in row 36 of "sys4", by its letter.
int MarkColumn(char mark) {
    // 'a' to 'd' give the same columns CDlgGroundBattle uses on the field: 96 and 144 for type
    // '1', 0 and 48 for type '2'. A letter without a case, or 0 for no action, gives -1, and
    // Picture then draws no mark.
    switch (mark) {
        case 'a': return 96;
        case 'b': return 144;
        case 'c': return 0;
        case 'd': return 48;
        case 'e': return 288;
        case 'f': return 336;
        case 'g': return 384;
        case 'h': return 240;
        case 'j': return 192;
        default: return -1;
    }
}

}  // namespace

CDlgBattleWarrior::CDlgBattleWarrior(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
    // A panel only shows: the keyboard stays with the replay, whose Esc closes it and its panels.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_PicturePoint = CDialogUnits(*this).ToPixels(17, 22);
    auto* grid = new QGridLayout;
    m_pPeopleLabel = new QLabel("People", this);
    m_pPeople = new QLabel(this);
    m_pPeople->setObjectName("people");
    grid->addWidget(m_pPeopleLabel, 0, 0);
    grid->addWidget(m_pPeople, 0, 1);
    m_pAttack = AddRow(grid, 1, "Attack", "attack");
    m_pDefence = AddRow(grid, 2, "Defence", "defence");
    m_pRange = AddRow(grid, 3, "Range", "range");
    m_pAmmo = AddRow(grid, 4, "Ammo", "ammo");
    m_pSpeed = AddRow(grid, 5, "Speed", "speed");
    m_pExperience = new QLabel(this);
    m_pExperience->setObjectName("experience");
    m_pItemLabel = new QLabel("Weapon", this);
    m_pItemLabel->setObjectName("itemLabel");
    m_pItem1 = new QLabel("no", this);
    m_pItem1->setObjectName("item1");
    m_pItem2 = new QLabel("no", this);
    m_pItem2->setObjectName("item2");
    m_pItem3 = new QLabel("no", this);
    m_pItem3->setObjectName("item3");

    // The picture stands at its point; the values beside it.
    auto* top = new QHBoxLayout;
    // The picture is painted on the dialog and is no widget, so the layout knows nothing of it;
    // this spacing keeps the labels clear of its cell. m_PicturePoint must be set before this.
    top->addSpacing(m_PicturePoint.x() + BattlePictures::kCellWidth);
    top->addLayout(grid);
    auto* layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(new QLabel("Experience", this), 1, 0);
    layout->addWidget(m_pExperience, 1, 1);
    layout->addWidget(m_pItemLabel, 2, 0);
    layout->addWidget(m_pItem1, 2, 1);
    layout->addWidget(m_pItem2, 3, 1);
    layout->addWidget(m_pItem3, 4, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // No fighter is set yet, so BattleWarriorTexts::Of gets null here.
    UpdateWarrior();
}

// The base class is left out when there is a parent, so Esc does not close the panel alone.
void CDlgBattleWarrior::keyPressEvent(QKeyEvent* event) {
    // Where a window system hands a panel the keyboard anyway, its keys are the replay's.
    if (QWidget* replay = parentWidget())
        QCoreApplication::sendEvent(replay, event);
    else
        QDialog::keyPressEvent(event);
}

QLabel* CDlgBattleWarrior::AddRow(QGridLayout* grid, int row, const char* label, const char* name) {
    auto* value = new QLabel(this);
    value->setObjectName(name);
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

void CDlgBattleWarrior::UpdateWarrior() {
    m_Texts = BattleWarriorTexts::Of(m_Panel.m_pFighter);
    setWindowTitle(ToQString(m_Texts.m_strTitle));
    m_pPeopleLabel->setText(ToQString(m_Texts.m_strPeopleLabel));
    m_pPeople->setText(ToQString(m_Texts.m_strPeople));
    m_pAttack->setText(ToQString(m_Texts.m_strAttack));
    m_pDefence->setText(ToQString(m_Texts.m_strDefence));
    m_pRange->setText(ToQString(m_Texts.m_strRange));
    m_pAmmo->setText(ToQString(m_Texts.m_strAmmo));
    m_pSpeed->setText(ToQString(m_Texts.m_strSpeed));
    m_pExperience->setText(ToQString(m_Texts.m_strExperience));
    m_pItemLabel->setText(ToQString(m_Texts.m_strItemLabel));
    m_pItem1->setText(ToQString(m_Texts.m_strItem1));
    m_pItem2->setText(ToQString(m_Texts.m_strItem2));
    m_pItem3->setText(ToQString(m_Texts.m_strItem3));
    // Asked for even when no text changed, because the mark and the last change appear only in the
    // painted picture.
    update();
}

QImage CDlgBattleWarrior::Picture() const {
    // The extra 40 pixels give the number, which starts at x 18, room to run past the cell's right
    // edge.
    QImage picture(BattlePictures::kCellWidth + 40, BattlePictures::kCellHeight, QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    const CBattleReplay::BattleFighter* fighter = m_Panel.m_pFighter;
    if (!fighter) return picture;
    QPainter painter(&picture);
    painter.setClipRect(0, 0, BattlePictures::kCellWidth, BattlePictures::kCellHeight);
    BattlePictures::DrawFighter(painter, {0, 0}, *fighter, BattlePictures::Rules::Panel);
    const int column = MarkColumn(m_Panel.m_cMark);
    if (column < 0) return picture;
    // These marks come with the fighter's last change. 'a' has none, just as the field writes no
    // number over the actor of a type '1' event.
    if (m_Panel.m_cMark == 'b' || m_Panel.m_cMark == 'c' || m_Panel.m_cMark == 'd') {
        painter.setClipping(false);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QPoint(18, painter.fontMetrics().ascent()), QString::number(fighter->m_nLastChange));
        // The clip comes back so that the mark, drawn last and over the number, stays inside the
        // cell.
        painter.setClipRect(0, 0, BattlePictures::kCellWidth, BattlePictures::kCellHeight);
    }
    BattlePictures::DrawMark(painter, {0, 0}, column);
    return picture;
}

void CDlgBattleWarrior::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!m_Panel.m_pFighter) return;
    QPainter painter(this);
    painter.drawImage(m_PicturePoint, Picture());
}
