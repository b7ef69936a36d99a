/*
 * Lets a land unit start a building on its army's cell or carry on with an unfinished one.
 * StartCommand fills m_strTypeCode and m_strBuildingName from the player's choice, and AddOrder
 * copies them into an order together with an id for a new army. Apply repeats the tests on the
 * current state, splits the unit off into that army, and then links it to the standing building or
 * creates a new one. A new building must be affordable for the unit's support city and suit the
 * cell; a standing unfinished one skips both tests.
 */
#include "orders/commands/CCommandUnitStartBuild.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/map/CGameMapPoint.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "orders/CListChoice.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"
#include "platform/MessageBox.h"

namespace {

// The move cost that marks a cell as closed to that kind of movement.
constexpr int kImpassable = -1;

}  // namespace

CCommandUnitStartBuild::CCommandUnitStartBuild(CGameUnit* unit)
    : CCommand("Unit Start Build", kCode), m_pUnit(unit) {}

bool CCommandUnitStartBuild::CanPay(const CGameCity* city, const CGameBuildingType* type) {
    // Having exactly the cost is enough, for money and for the resource alike.
    return city != nullptr && type != nullptr && city->m_nMoneyWithoutOverhead >= type->m_nMoneyCost &&
           city->GetResourceQuantity(type->m_strResourceForBuild) >= type->m_nResourceQuantity;
}

bool CCommandUnitStartBuild::CellSuits(const CGameModel& model, const std::string& typeCode, int x, int y) {
    // An empty code falls through to the default, which accepts the cell.
    switch (typeCode.empty() ? 0 : typeCode[0]) {
        // This type needs a cell open to both land and sea movement: costs 2 and 1 suit it, while
        // 2 and -1 do not.
        case 'b':
            return model.GetGroundMoveCost(x, y) != kImpassable && model.GetSeaMoveCost(x, y) != kImpassable;
        // Here the cell must be open by land and closed by sea, so a cell that suits 'b' never
        // suits 'r'.
        case 'r':
            return model.GetGroundMoveCost(x, y) != kImpassable && model.GetSeaMoveCost(x, y) == kImpassable;
        // This type needs a mineral on the cell that can be mined.
        case 'g': {
            const CGameMapPoint* point = model.GetMapPoint(x, y);
            return point != nullptr && point->m_pMineral != nullptr && point->m_pMineral->IsMinable();
        }
        default:
            return true;
    }
}

bool CCommandUnitStartBuild::IsEnabled() {
    const CGameModel* model = TheModel();
    // The tests for a null or foreign unit come first, since the later ones dereference m_pUnit.
    if (model == nullptr || !orders::IsPlayersReadyUnit(m_pUnit) || m_pUnit->IsCaravan() || m_pUnit->IsSpy() ||
        !orders::IsInLandArmy(*m_pUnit))
        return false;
    const CGameArmy* army = model->GetArmy(m_pUnit->m_strCarrierId);
    return army != nullptr && model->CanBuildOnPoint(army->m_nX, army->m_nY);
}

void CCommandUnitStartBuild::StartCommand() {
    CGameModel* model = TheModel();
    const CGameArmy* army = model != nullptr && m_pUnit != nullptr ? model->GetArmy(m_pUnit->m_strCarrierId) : nullptr;
    if (army == nullptr) return;
    CListChoice choices;
    // The choices depend on whether a city stands on the cell.
    if (model->GetMapCity(army->m_nX, army->m_nY) != nullptr)
        choices.AddBuildingsInCity(army->m_nX, army->m_nY);
    else
        choices.AddBuildingsOutsideCity(army->m_nX, army->m_nY);
    CGameCity* city = model->GetCity(m_pUnit->m_strSupportCityId);
    if (city == nullptr) {
        platform::ShowMessage("Error,CCommandUnitStartBuild::StartCommand().");
        return;
    }
    // The product is taken in 64 bits before it is narrowed for display: productivity 3 with 500
    // people shows 1500.
    const std::string label =
        "Produtivity of your unit " +
        std::to_string(static_cast<std::uint32_t>(std::int64_t{m_pUnit->m_nProductivity} * m_pUnit->m_nPeople));
    std::string name;
    CGameObject* picked = Prompt().SelectNoneCityBuilding(choices, *city, label, name);
    if (picked == nullptr) return;
    // The list can return a building or some other object; a building gives its type code, and for
    // anything else its own id serves as the code.
    if (picked->m_nKind == KIND_BUILDING)
        m_strTypeCode = static_cast<CGameBuilding*>(picked)->m_strType;
    else
        m_strTypeCode = picked->GetId();
    m_strBuildingName = name;

    const CGameBuilding* standing = model->GetMapBuildingByType(army->m_nX, army->m_nY, m_strTypeCode);
    // An unfinished building of this type is continued without asking for payment or testing the
    // cell; a finished one ends the command with no order.
    if (standing != nullptr) {
        if (standing->m_bFinished != 0) return;
    } else {
        // A code the model does not know leaves the type null, which CanPay refuses.
        const CGameBuildingType* type = model->IsBuildingTypeKnown(m_strTypeCode)
                                            ? model->GetBuildingType(m_strTypeCode)
                                            : nullptr;
        if (!CanPay(city, type)) {
            platform::ShowMessage(
                "Support City of this Unit havn't resouces or money for start build selected building.");
            return;
        }
        if (!CellSuits(*model, m_strTypeCode, army->m_nX, army->m_nY)) return;
    }
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitStartBuild::AddOrder(std::uint32_t) {
    const CGameModel* model = TheModel();
    const CGameArmy* army = model != nullptr && m_pUnit != nullptr ? model->GetArmy(m_pUnit->m_strCarrierId) : nullptr;
    if (army == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    // The new army's id is chosen when the order is made and travels with it, so Apply creates the
    // army under that same id. Without an id nothing is recorded.
    item->m_strParam1 = NewArmyId();
    if (item->m_strParam1.empty()) return;
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam2 = m_strTypeCode;
    item->m_strParam3 = m_strBuildingName;
    item->m_nTime = orders::StampOf(army->m_nTimeLeft);
    RecordOrder(std::move(item));
}

bool CCommandUnitStartBuild::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit) || unit->IsSpy() || unit->IsCaravan() || !orders::IsInLandArmy(*unit))
        return false;
    CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
    // The id must still be free, or the new army would clash with an existing one.
    if (army == nullptr || order->m_strParam1.empty() || model->GetArmy(order->m_strParam1) != nullptr) return false;
    // The cell is copied before the unit is moved out, so the later steps do not depend on the old
    // army.
    const short x = army->m_nX;
    const short y = army->m_nY;
    CGameBuilding* standing = model->GetMapBuildingByType(x, y, order->m_strParam2);
    // Stays null when a standing building is continued, as no city is charged then.
    CGameCity* city = nullptr;
    if (standing != nullptr) {
        if (standing->m_bFinished != 0) return false;
    } else {
        city = model->GetCity(unit->m_strSupportCityId);
        const CGameBuildingType* type = model->IsBuildingTypeKnown(order->m_strParam2)
                                            ? model->GetBuildingType(order->m_strParam2)
                                            : nullptr;
        if (!CanPay(city, type) || !CellSuits(*model, order->m_strParam2, x, y)) return false;
    }
    // Every test is made: the unit leaves its army, then builds.
    CGameArmy* own = orders::MoveUnitToNewArmy(*model, *unit, *army, order->m_strParam1);
    if (own == nullptr) return false;
    if (standing != nullptr) {
        // The link is kept on both sides: the building names its builder and the unit names its
        // building. The name in the order replaces the building's former one.
        standing->m_strBuilderId = unit->m_strId;
        unit->m_strBuildingId = standing->m_strId;
        standing->m_strName = order->m_strParam3;
    } else if (model->CreateMapBuilding(unit, city, order->m_strParam2, order->m_strParam3, x, y) != nullptr) {
        // The city's figures are worked out again once the new building exists. The city is not
        // null here, because CanPay has refused that case.
        model->RecalcCity(city);
    }
    // Both the new army and the unit lose their ready mark, and IsEnabled asks for a ready unit.
    own->m_bReady = 0;
    unit->m_bReady = 0;
    model->SetArmyPicture(own);
    // The old army is refreshed last, when the unit has already left it.
    orders::RefreshArmyAfterLoss(*model, army);
    return true;
}

std::string CCommandUnitStartBuild::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(
        m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                  orders::NameField(order->m_strParam3), std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitStartBuild::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    // The five fields are the unit id, new army id, type code, building name and time, in the
    // order in which EncodeOrderString writes them.
    if (!orders::SplitExactly(rest, 5, fields) || !orders::IsValidId(fields[0]) || !orders::IsNewIdField(fields[1]) ||
        fields[2].empty() || !orders::IsValidName(fields[3]) || !orders::ParseTime(fields[4], time))
        return nullptr;
    const CGameModel* model = TheModel();
    const CGameUnit* unit = model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr;
    // Cost and cell are not looked at here; Apply tests them when the order is carried out.
    if (!orders::IsPlayersObject(unit) || unit->IsCaravan() || model->GetArmy(std::string(fields[1])) != nullptr ||
        !model->IsBuildingTypeKnown(std::string(fields[2])))
        return nullptr;
    // The first four fields become string parameters; the time is stored as a number.
    auto item = MakeOrder(fields, 4);
    item->m_nTime = time;
    return item;
}
