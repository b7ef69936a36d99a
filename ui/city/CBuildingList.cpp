/*
 * Keeps a scrolling list of one city's buildings in one category and draws it with a frame around
 * the selected row. Rebuild fills it and starts at the top, while Revalidate refills it once a
 * listed building is gone and fits the old positions to the new length. Drawing and hit testing
 * share RowPoint and LastVisible, so a click finds the row that was drawn there. Select and
 * OnScroll move selection and frame together. An empty list has -1 in its row fields.
 */
#include "ui/city/CBuildingList.h"

#include "model/objects/CGameBuilding.h"

// Horizontal distances scale with sx and vertical ones with sy, each cut to a whole number on its
// own: at 1.5 the row step of 25 becomes 37.
CBuildingLayout CBuildingLayout::Of(double sx, double sy) {
    auto x = [sx](int k) { return static_cast<int>(k * sx); };
    auto y = [sy](int k) { return static_cast<int>(k * sy); };
    CBuildingLayout l;
    l.rowStep = y(25);
    l.listX = x(13);
    l.listY = y(19);
    l.iconDx = x(35);
    l.iconDy = y(13);
    l.nameDy = y(4);
    l.lineDy = y(13);
    l.textDx = x(4);
    l.peopleDx = x(73);
    l.valueDx = x(46);
    l.clearX = x(33);
    l.clearY = y(24);
    return l;
}

void CBuildingList::SetVisibleRows(int innerHeight) {
    // One less than the rows that fit, because LastVisible adds it to the first row. With listY
    // 19, step 25 and an inner height of 219, 200 / 25 - 1 gives 7, so rows 0 to 7 are shown. A
    // step of 0 would otherwise divide by zero.
    m_nVisibleRows = m_Layout.rowStep > 0 ? (innerHeight - m_Layout.listY) / m_Layout.rowStep - 1 : 0;
}

void CBuildingList::Fill(const CGameModel* model, const CGameCity* city) {
    switch (m_Category) {
        case Science: m_Buildings.InitScienceBuildings(model, city); break;
        case Money: m_Buildings.InitMoneyBuildings(model, city); break;
        case Food: m_Buildings.InitFoodBuildings(model, city); break;
        case Production: m_Buildings.InitProductionBuildings(model, city); break;
        case Defence: m_Buildings.InitDefenceBuildings(model, city); break;
    }
}

void CBuildingList::Rebuild(const CGameModel* model, const CGameCity* city) {
    Fill(model, city);
    const int start = m_Buildings.IsEmpty() ? -1 : 0;
    m_nFramed = m_nFirstVisible = m_nSelected = start;
}

bool CBuildingList::Revalidate(const CGameModel* model, const CGameCity* city) {
    // Only lost buildings trigger a refill; one added to the city meanwhile appears at the next
    // refill.
    if (m_Buildings.AllPresent(model)) return false;
    const int selected = m_nSelected, first = m_nFirstVisible;
    Fill(model, city);
    if (m_Buildings.IsEmpty()) {
        m_nFramed = m_nFirstVisible = m_nSelected = -1;
        return true;
    }
    const int last = Count() - 1;
    // The selection keeps its row number, not its building, limited to the new last row. With 5
    // rows, row 4 selected and row 2 first, losing two buildings gives selection 2 and first row
    // 2. The first row never ends up below the selection.
    m_nSelected = selected < 0 ? 0 : selected > last ? last : selected;
    m_nFirstVisible = first < 0 ? 0 : first > m_nSelected ? m_nSelected : first;
    m_nFramed = m_nSelected;
    return true;
}

// The last row is inclusive and stops at the end of the list when fewer rows remain than fit.
int CBuildingList::LastVisible() const {
    if (m_Buildings.IsEmpty()) return -1;
    const int last = Count() - 1, shown = m_nFirstVisible + m_nVisibleRows;
    return last < shown ? last : shown;
}

CityPoint CBuildingList::RowPoint(int row) const {
    return {m_Layout.listX, m_Layout.listY + (row - m_nFirstVisible) * m_Layout.rowStep};
}

int CBuildingList::HitRow(int x, int y) const {
    if (m_Buildings.IsEmpty()) return -1;
    for (int row = m_nFirstVisible; row <= LastVisible(); ++row) {
        const CityPoint p = RowPoint(row);
        if (x >= p.x && x < p.x + kHitWidth && y >= p.y && y < p.y + kPictureH) return row;
    }
    return -1;
}

// True only if the selection changed; choosing the selected row again or a row outside the list
// returns false.
bool CBuildingList::Select(int row) {
    if (row < 0 || row >= Count() || row == m_nSelected) return false;
    m_nSelected = m_nFramed = row;
    return true;
}

// The result tells whether the first visible row moved, so a selection change within the view
// returns false.
bool CBuildingList::OnScroll(ScrollCode code, int position) {
    if (m_Buildings.IsEmpty()) return false;
    const int first = m_nFirstVisible;
    switch (code) {
        case LineUp:
            if (ScrollPos() > 1) {
                --m_nSelected;
                if (m_nSelected < m_nFirstVisible) m_nFirstVisible = m_nSelected;
            }
            break;
        case LineDown:
            if (m_nSelected < Count() - 1) ++m_nSelected;
            break;
        case ThumbPosition: {
            // Scroll positions count from 1 and rows from 0; positions beyond either end select
            // the nearest row.
            const int row = position - 1;
            m_nSelected = row < 0 ? 0 : row >= Count() ? Count() - 1 : row;
            if (m_nSelected < m_nFirstVisible) m_nFirstVisible = m_nSelected;
            break;
        }
        case Other:
            return false;
    }
    // When the selection passes the bottom, the view moves just far enough to make it the last
    // visible row: with 7 in m_nVisibleRows and row 0 first, selecting row 8 makes row 1 first.
    // LineUp is left out because it has already adjusted the top.
    if (code != LineUp && m_nSelected > m_nFirstVisible + m_nVisibleRows)
        m_nFirstVisible = m_nSelected - m_nVisibleRows;
    m_nFramed = m_nSelected;
    return m_nFirstVisible != first;
}

CityFrame CBuildingList::SelectionFrame(int row) const {
    const CityPoint p = RowPoint(row);
    return {p.x - 2, p.y - 2, p.x + 50, p.y + 38};
}

// No people must be handled before the division, and a negative remainder before the cast, which
// would make it huge. Turns are rounded up: 100 left with 30 people is 129 / 30, so 4 turns.
std::string CBuildingList::ReadyText(std::uint32_t people, std::int32_t left) {
    if (people == 0) return "Build stopped";
    if (left <= 0 || people >= static_cast<std::uint32_t>(left)) return "Ready: 1 turn";
    const std::uint32_t cost = static_cast<std::uint32_t>(left);
    return CityPrintf("Ready: %u turns", (cost + people - 1) / people);
}

CityDrawing CBuildingList::Draw(const CGameModel* model,
                                const std::function<CBuildingLine(const CGameBuilding&)>& line,
                                const std::string& emptyText, bool peopleOnlyInConstruction) const {
    CityDrawing d;
    if (m_Buildings.IsEmpty()) {
        d.Text(30, 100, emptyText);
        return d;
    }
    const CBuildingLayout& l = m_Layout;
    for (int row = m_nFirstVisible; row <= LastVisible(); ++row) {
        const CGameBuilding* building = m_Buildings.GetAt(row, model);
        if (!building) continue;  // gone from the model; the list is rebuilt
        const CityPoint p = RowPoint(row);
        // X is the right edge of the picture; texts and icons are placed from there.
        const int x = p.x, y = p.y, X = x + kPictureW;
        if (building->m_pBitBuf) {
            CityPicture picture{"", 0, 0, kPictureW, kPictureH, x, y, true};
            picture.bitmap = building->m_pBitBuf;
            d.pictures.push_back(picture);
        }
        d.Text(X + l.textDx, y + l.nameDy, building->m_strName);
        const bool finished = building->m_bFinished != 0;
        if (!peopleOnlyInConstruction || !finished)
            d.Text(X + l.peopleDx, y + l.nameDy, CityPrintf("People: %u", building->m_nPeople));
        if (finished) {
            // Without a callback a finished building gets a default line, so the list can be drawn
            // with names and people alone.
            const CBuildingLine shown = line ? line(*building) : CBuildingLine{};
            if (shown.icon >= 0) d.Icon(shown.icon, X + l.iconDx, y + l.lineDy);
            d.Text(X + l.textDx, y + l.lineDy, shown.label);
            d.Text(X + l.valueDx, y + l.lineDy, shown.value);
            if (!shown.ready.empty()) d.Text(X + l.peopleDx, y + l.lineDy, shown.ready);
        } else {
            // A building under construction gets this picture at the same place as its own, and
            // its remaining cost and turns instead of the callback's line.
            d.Picture("sys4", 0, 72, kPictureW, kPictureH, x, y);
            d.Icon(56, X + l.iconDx, y + l.lineDy);
            d.Text(X + l.textDx, y + l.lineDy, "Left");
            d.Text(X + l.valueDx, y + l.lineDy, CityPrintf("%u", static_cast<unsigned>(building->m_nBuildCost)));
            d.Text(X + l.peopleDx, y + l.lineDy, ReadyText(building->m_nPeople, building->m_nBuildCost));
        }
    }
    // The frame is left out when the selected row lies outside the visible range.
    if (m_nSelected >= m_nFirstVisible && m_nSelected <= LastVisible()) d.frames.push_back(SelectionFrame(m_nSelected));
    return d;
}

CBuildingLine CBuildingLine::Produce(int icon, int production) {
    // Zero production keeps the icon but drops the label and the number.
    if (production == 0) return {icon, "", "", ""};
    return {icon, "Produce", CityPrintf("%u", static_cast<unsigned>(production)), ""};
}
