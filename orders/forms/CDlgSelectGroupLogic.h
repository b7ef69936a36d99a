#pragma once
// What the object selection dialog lists and what a pick means: one row per
// offered object, with its label and the role of its icon, after an optional
// first row for the caller's own object.

#include <string>
#include <vector>

class CGameObject;
class CListMapObject;

class CDlgSelectGroupLogic {
public:
    // The icon roles, in the order of the dialog's image list.
    enum Icon {
        ICON_FIRST = 0,
        ICON_ARMY = 1,  // + relation code - '1': own, alliance, neutral, enemy
        ICON_FLEET = 5,
        ICON_BATTLE = 9,
        ICON_BUILDING = 10,
        ICON_ROUTE = 11,
        ICON_ROUTE_TYPE1 = 12,
        kIconCount = 13,
    };
    struct Row {
        std::string strLabel;
        int nIcon;
        CGameObject* pObject;
    };

    // In: the objects offered (not owned, may be null), the first object
    // (may be null) and the caption. Out: the object picked.
    const CListMapObject* m_pList = nullptr;
    CGameObject* m_pObject = nullptr;
    std::string m_strTitle;

    // Builds the rows; an object that cannot be listed is reported and left out.
    void OnInitDialog();
    const std::vector<Row>& Rows() const { return m_Rows; }
    // The focused row taken: true, with its object stored, when the dialog ends
    // with OK; false without such a row.
    bool Pick(int row);

private:
    void AddGroup(CGameObject* group, const std::string& timeLeftLabel, int iconBase, const char* unknownOwner);

    std::vector<Row> m_Rows;
};
