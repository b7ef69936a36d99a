/*
 * Paints a fighter as a stack of keyed cells, and single marks and icons, at a point the caller
 * gives. The functions fetch the picture store afresh on each call and draw nothing while there is
 * none.
 */
#include "ui/battle/BattlePictures.h"

#include <QPainter>

#include "model/CRegistry.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CScreenBitmap.h"

namespace BattlePictures {

namespace {

CScreenBitmap* Pictures() {
    return Reg().m_pScreenBitmap;
}

// The top-left cell of a picture, its key pixels left out; clipped by the painter's device.
void Cell(QPainter& painter, QPoint at, const CBitBuffer* picture, int x, int y, int w, int h) {
    // Source and target rectangles have the same size, so the picture is copied without scaling.
    if (!picture || !picture->HasSurface()) return;
    painter.drawImage(QRect(at, QSize(w, h)), picture->KeyedImage(), QRect(x, y, w, h));
}

void Layer(QPainter& painter, QPoint at, const std::string& code) {
    if (code.empty()) return;
    CScreenBitmap* pictures = Pictures();
    // An item without a picture of its own draws nothing, not the stand-in.
    if (pictures && pictures->IsRegistered(code))
        Cell(painter, at, pictures->GetBitBuf(code), 0, 0, kCellWidth, kCellHeight);
}

}  // namespace

void DrawFighter(QPainter& painter, QPoint topLeft, const CBattleReplay::BattleFighter& fighter, Rules rules) {
    CScreenBitmap* pictures = Pictures();
    if (!pictures) return;
    const BattleFighterRecord& unit = fighter.m_Unit;
    // In the panel a caravan skips all item layers and gets its side marker only.
    if (rules == Rules::Field || !fighter.IsCaravan()) {
        if (unit.m_strEquipment.empty())
            Cell(painter, topLeft, pictures->m_pSys9, 0, 216, kCellWidth, kCellHeight);
        else
            Layer(painter, topLeft, unit.m_strEquipment);
        // Equipment, armour and weapon go down in this order, so a later layer covers an earlier
        // one.
        if (rules == Rules::Field || unit.m_strArmor != "ppppp") Layer(painter, topLeft, unit.m_strArmor);
        Layer(painter, topLeft, unit.m_strWeapon);
    }
    // Drawn last, over the items. m_nPictureCell is a pixel offset, not a column number: 240 is
    // column 5 of 48-pixel cells.
    Cell(painter, topLeft, pictures->m_pSys4, fighter.m_nPictureCell, 0, kCellWidth, kCellHeight);
}

void DrawMark(QPainter& painter, QPoint topLeft, int x) {
    if (CScreenBitmap* pictures = Pictures()) Cell(painter, topLeft, pictures->m_pSys4, x, 36, kCellWidth, kCellHeight);
}

void DrawIcon(QPainter& painter, QPoint point, int x) {
    if (CScreenBitmap* pictures = Pictures()) Cell(painter, point, pictures->m_pSys1, x, 0, 14, 14);
}

}  // namespace BattlePictures
