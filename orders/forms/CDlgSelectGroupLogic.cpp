/*
 * Turns the caller's own object and a list of map objects into rows of label, icon and object
 * pointer. OnInitDialog chooses by kind, and sends armies and fleets through AddGroup because
 * their label and icon depend on who owns them. m_pObject is both input and output: it supplies
 * the first row, and Pick replaces it with the object of the chosen row.
 */
#include "orders/forms/CDlgSelectGroupLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/battle/CGameBattle.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameRoute.h"
#include "platform/MessageBox.h"

namespace {

// A relation code other than '1'..'4' shows as neutral.
int RelationOffset(const std::string& relation) {
    // The offset is added to the first army or fleet icon: '1' gives 0 and '4' gives 3.
    if (relation.size() == 1 && relation[0] >= '1' && relation[0] <= '4') return relation[0] - '1';
    return 2;
}

std::string LeftLabel(const std::string& name, int timeLeft) {
    return name + " (left " + std::to_string(timeLeft) + ")";
}

}  // namespace

void CDlgSelectGroupLogic::AddGroup(CGameObject* group, const std::string& timeLeftLabel, int iconBase,
                                    const char* unknownOwner) {
    const std::string owner = group->GetOwnerId();
    // The player's own groups show the time left and the base icon. Groups of others show just
    // their name, with an icon for the relation.
    if (owner == GetIDPlayer()) {
        m_Rows.push_back({timeLeftLabel, iconBase, group});
        return;
    }
    CGameModel* model = TheModel();
    const CGameGovernment* government = model != nullptr ? model->GetGovernment(owner) : nullptr;
    // Without a government there is no relation to choose an icon by, so the group is reported and
    // gets no row.
    if (government == nullptr) {
        platform::ShowMessage(unknownOwner);
        return;
    }
    // A fleet whose owner has relation '4' gets 5 + 3 = 8, the last icon before ICON_BATTLE.
    m_Rows.push_back({group->GetName(), iconBase + RelationOffset(government->m_strRelation), group});
}

void CDlgSelectGroupLogic::OnInitDialog() {
    m_Rows.clear();
    if (m_pObject != nullptr) {
        std::string label = m_pObject->GetName();
        // The kind is tested before the cast, since IsCapital may be called only on a city.
        if (m_pObject->m_nKind == KIND_CITY && static_cast<const CGameCity*>(m_pObject)->IsCapital())
            label += " (Capital)";
        m_Rows.push_back({label, ICON_FIRST, m_pObject});
    }
    // Without a list the dialog still offers the first row, if there is one.
    if (m_pList == nullptr) return;
    for (CGameObject* object : *m_pList) {
        switch (object->m_nKind) {
            case KIND_ARMY: {
                auto* army = static_cast<CGameArmy*>(object);
                AddGroup(army, LeftLabel(army->m_strName, army->m_nTimeLeft), ICON_ARMY,
                         "Error, Unknown Owner Army, CDlgSelectGroup::OnInitDialog()");
                break;
            }
            case KIND_FLEET: {
                auto* fleet = static_cast<CGameFleet*>(object);
                AddGroup(fleet, LeftLabel(fleet->m_strName, fleet->m_nTimeLeft), ICON_FLEET,
                         "Error, Unknown Owner Fleet, CDlgSelectGroup::OnInitDialog()");
                break;
            }
            case KIND_BUILDING:
                m_Rows.push_back({object->GetName(), ICON_BUILDING, object});
                break;
            case KIND_BATTLE:
                m_Rows.push_back({object->GetName(), ICON_BATTLE, object});
                break;
            case KIND_ROUTE:
                m_Rows.push_back({object->GetName(),
                                  static_cast<const CGameRoute*>(object)->m_nRouteType == 1 ? ICON_ROUTE_TYPE1
                                                                                             : ICON_ROUTE,
                                  object});
                break;
            // Path marks are expected in the list but not offered, so they are passed over without
            // the message that unknown kinds get.
            case KIND_PATH_MARK:
                break;
            default:
                platform::ShowMessage("Error,CDlgSelectGroup::OnInitDialog() - unknown object");
                break;
        }
    }
}

bool CDlgSelectGroupLogic::Pick(int row) {
    // A row out of range leaves m_pObject as the caller set it.
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) return false;
    m_pObject = m_Rows[static_cast<std::size_t>(row)].pObject;
    return true;
}
