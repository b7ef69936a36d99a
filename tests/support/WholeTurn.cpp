/*
 * Renders a whole game state and its order list as sorted text, so that two states can be compared
 * as strings and a difference read as lines. DescribeWholeTurn passes one vector through Groups,
 * Cities, Nations, Routes and Cells, which append lines, then adds the encoded orders. Because
 * sorting tears lines away from their neighbours, each line names its kind and, where it belongs
 * to an owner, the owner's id. The model is only read.
 */
#include "WholeTurn.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "model/CGameModel.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"
#include "model/objects/CGameUnitType.h"
#include "orders/CCommand.h"
#include "orders/COrderSystem.h"

namespace {

// A missing resource becomes "-", so the line keeps its number of fields and null differs from an
// empty code.
std::string Code(const CGameResource* resource) {
    return resource ? resource->m_strCode : std::string("-");
}

// Does the same for the two parties of a buy request, which may be different kinds of object and
// are reached through their common base.
std::string Id(const CGameObject* object) {
    return object ? object->GetId() : std::string("-");
}

// Covers armies, fleets, units and ships. A new field that should survive a replay has to be added
// to its line here, or a difference in it goes unseen.
void Groups(const CGameModel& model, std::vector<std::string>& lines) {
    for (const CGameArmy* a : model.m_MapArmy) {
        // Whether the army is on the map is asked from the model and stands beside the army's own
        // coordinates, so the two can be seen to disagree.
        std::ostringstream out;
        out << "army " << a->m_strId << " '" << a->m_strName << "' " << a->m_nX << "," << a->m_nY << " t"
            << a->m_nTimeLeft << " s" << a->m_nSpeed << " r" << a->m_nRouteNumber << " '" << a->m_strLabel
            << "' mission " << a->m_strMission << " battle " << a->m_strBattleOrder << " prisoners "
            << a->m_nPrisoners << " ready " << a->m_bReady << " picture " << a->m_nPictureX << "," << a->m_nPictureY
            << (model.IsArmyOnMap(a) ? " on map" : " off map");
        lines.push_back(out.str());
    }
    for (const CGameFleet* f : model.m_MapFleet) {
        std::ostringstream out;
        out << "fleet " << f->m_strId << " '" << f->m_strName << "' " << f->m_nX << "," << f->m_nY << " t"
            << f->m_nTimeLeft << " s" << f->m_nSpeed << " r" << f->m_nRouteNumber << " '" << f->m_strLabel
            << "' battle " << f->m_strBattleOrder << " ready " << f->m_bReady << " picture " << f->m_nPictureX
            << "," << f->m_nPictureY;
        lines.push_back(out.str());
    }
    for (const CGameUnit* u : model.m_MapUnit) {
        // The item slots are joined by slashes even when empty, so their places stay clear: no
        // weapon, armor a1 and no equipment gives "/a1/". The price is written with the stream's
        // six significant digits, so smaller differences do not show.
        std::ostringstream out;
        out << "unit " << u->m_strId << " '" << u->m_strName << "' in " << u->m_strCarrierId << " builds '"
            << u->m_strBuildingId << "' people " << u->m_nPeople << " a" << u->m_nAttack << " d" << u->m_nDefence
            << " ammo " << u->m_nAmmo << " range " << u->m_nRange << " s" << u->m_nSpeed << " p"
            << u->m_nProductivity << " carry " << u->m_nCarrying << " weight " << u->m_nWeight << " support "
            << u->m_nSupport << " exp " << u->m_nExperience << " home " << u->m_strSupportCityId << " items "
            << u->m_strWeaponCode << "/" << u->m_strArmorCode << "/" << u->m_strEquipmentCode << " price "
            << u->m_fPrice << " removed " << u->m_bRemovedCity << " ready " << u->m_bReady << " training "
            << u->m_bTraining;
        lines.push_back(out.str());
    }
    // A ship is tied to its fleet by id only, so a ship that changes fleets shows in this line and
    // not in the fleet's.
    for (const CGameShip* s : model.m_MapShip) {
        std::ostringstream out;
        out << "ship " << s->m_strId << " '" << s->m_strName << "' in " << s->m_strFleetId << " hull "
            << s->m_strHullCode << " " << s->m_nHullStrength << " free " << s->m_nCapacity << " crew " << s->m_nCrew
            << " weapons " << s->m_strWeaponCode << " x" << s->m_nWeaponCount << " a" << s->m_nAttack << " range "
            << s->m_nRange << " ammo " << s->m_nAmmo << " s" << s->m_nSpeed << " support " << s->m_nSupport
            << " exp " << s->m_nExperience << " home " << s->m_strSupportCityId << " ready " << s->m_bReady
            << " training " << s->m_bTraining;
        lines.push_back(out.str());
    }
}

// A city gives one line for its own values, then one per stocked resource and one per trade offer.
// Splitting them means a changed stock shows as one short line and not inside the long one.
void Cities(const CGameModel& model, std::vector<std::string>& lines) {
    for (const CGameCity* c : model.m_MapCity) {
        std::ostringstream out;
        out << "city " << c->m_strId << " '" << c->m_strName << "' " << c->m_nX << "," << c->m_nY << " people "
            << c->m_nPopulation << " " << c->m_nPeopleFood << "/" << c->m_nPeopleScience << "/" << c->m_nPeopleOther
            << " tax " << c->m_nTaxRate << "/" << c->m_nKingdomShare << " money " << c->m_nMoney << " food "
            << c->m_nFood << " ration " << c->m_nFoodRation << " for sale " << c->m_nFoodForSale << " recruit "
            << c->m_nRecruitLimit << " recruited " << c->m_bRecruited << " t" << c->m_nTimeLeft << " morale "
            << c->m_nMorale << "/" << c->m_nMoraleAdjustment << " health " << c->m_nHealthChange << " balance "
            << c->m_nMoneyWithoutOverhead << "/" << c->m_nMoneyBalance << "/" << c->m_nFoodBalance << " support "
            << c->m_nMoneySupport << "/" << c->m_nFoodSupport << " maintenance " << c->m_nMaintenance
            << " construction " << c->m_nConstruction << " caravans " << c->m_nMoneyCaravan << "/"
            << c->m_nFoodCaravan << " trade " << c->m_nTradeMoney << " production " << c->m_nProductionCosts
            << " established " << c->m_bEstablished << " research";
        // Research names and branch points have no fixed number here, so they close the line.
        // Their order is kept, since only whole lines are sorted: two branches that swap points
        // give a different text.
        for (const CText& research : c->m_strResearch) out << " " << research;
        out << " science";
        for (const std::int16_t points : c->m_nBranchScience) out << " " << points;
        lines.push_back(out.str());
        // For 6 of w1 in abc1 with nothing produced this gives "stock abc1 w1 6 made 0". The city
        // id is repeated because sorting moves the line away from its city.
        for (const CityResource* r : c->m_ListCityResource)
            lines.push_back("stock " + c->m_strId + " " + Code(r->m_pResource) + " " + std::to_string(r->m_nQuantity) +
                            " made " + std::to_string(r->m_nProduction));
        for (const CityTrade* t : c->m_ListCityTrade) {
            // A stream is used here because of the price: it writes 2.5 where std::to_string would
            // write 2.500000.
            std::ostringstream offer;
            offer << "offer " << c->m_strId << " " << Code(t->m_pResource) << " " << t->m_nQuantity << " at "
                  << t->m_fPrice;
            lines.push_back(offer.str());
        }
    }
    // City and builder are quoted, so a building without one shows '' and not a gap that could be
    // misread.
    for (const CGameBuilding* b : model.m_MapBuilding) {
        std::ostringstream out;
        out << "building " << b->m_strId << " " << b->m_strType << " '" << b->m_strName << "' city '"
            << b->m_strCityId << "' " << b->GetX() << "," << b->GetY() << " people " << b->m_nPeople << " makes '"
            << b->m_strProductionItem << "' cost " << b->m_nBuildCost << " finished " << b->m_bFinished
            << " builder '" << b->m_strBuilderId << "' level " << b->m_nLevel << " ready " << b->m_bReady;
        lines.push_back(out.str());
    }
}

// Covers governments, buy requests, sciences and unit designs.
void Nations(const CGameModel& model, std::vector<std::string>& lines) {
    // Stored totals such as available, committed and forecast money are printed as they stand, not
    // worked out anew, so a replay that leaves one stale is caught.
    for (const CGameGovernment* g : model.m_MapGovernment) {
        std::ostringstream out;
        out << "government " << g->m_strId << " '" << g->m_strName << "/" << g->m_strLeader << "' mail "
            << g->m_strEMail << " capital " << g->m_strCapitalId << " money " << g->m_nMoney << " available "
            << g->m_nAvailableMoney << " income " << g->m_nCityIncome << " committed " << g->m_nCommittedMoney
            << " forecast " << g->m_nForecast << " population " << g->m_nPopulation << " in units "
            << g->m_nPeopleInUnits << " relation " << g->m_strRelation << " asks " << g->m_strDiplomacyStatus;
        lines.push_back(out.str());
    }
    // A request has no id in its line; equal requests give equal lines, and the count of those
    // lines still tells one from two.
    for (const BuyRequest& r : model.m_ListBuyRequest) {
        std::ostringstream out;
        out << "request " << Code(r.m_pResource) << " from " << Id(r.m_pSeller) << " to " << Id(r.m_pBuyer) << " x"
            << r.m_nQuantity << " at " << r.m_fPrice;
        lines.push_back(out.str());
    }
    for (const CGameScience* s : model.m_MapScience)
        lines.push_back("science " + s->m_strCode + " state " + std::to_string(s->m_nState) + " needs " +
                        std::to_string(s->m_nPointsNeeded) + " points " + std::to_string(s->m_nResearchPoints));
    // Designs are numbered by their place in the list, since sorting would otherwise hide that
    // place: two designs that swap places change both lines. The text sort puts "design 10" before
    // "design 2", which does no harm as both states are sorted alike.
    int design = 0;
    for (const CGameUnitType* t : model.m_ListUnitType)
        lines.push_back("design " + std::to_string(design++) + " '" + t->m_strName + "' " +
                        std::to_string(t->m_nPeople) + " " + t->m_strWeaponCode + "/" + t->m_strArmorCode + "/" +
                        t->m_strEquipmentCode);
}

// Paths carry their number, and cargo and trade routes name the path they use by that number, so a
// renumbered path shows in the lines of its users too.
void Routes(const CGameModel& model, std::vector<std::string>& lines) {
    for (const CGameRoute* r : model.m_MapRoute)
        lines.push_back("path " + std::to_string(r->m_nNumber) + " '" + r->m_strName + "' " +
                        std::to_string(r->m_nStartX) + "," + std::to_string(r->m_nStartY) + " -> " +
                        std::to_string(r->m_nFinishX) + "," + std::to_string(r->m_nFinishY) + " " + r->m_strPath);
    for (const CGameCargoRoute* r : model.m_MapCargoRoute)
        lines.push_back("cargo route " + r->m_strId + " " + r->m_strFromCity + "->" + r->m_strToCity + " " +
                        r->m_strResource + " x" + std::to_string(r->m_nQuantity) + " path " +
                        std::to_string(r->m_nRouteNumber));
    // A trade route has two halves, A and B, parted by " / ", each with its own city, resource,
    // quantity and path. Swapped halves count as a difference.
    for (const CGameTradeRoute* r : model.m_MapTradeRoute)
        lines.push_back("trade route " + r->m_strId + " state " + std::to_string(r->m_nState) + " " + r->m_strCityA +
                        " " + r->m_strResourceA + " x" + std::to_string(r->m_nQuantityA) + " path " +
                        std::to_string(r->m_nRouteNumberA) + " / " + r->m_strCityB + " " + r->m_strResourceB + " x" +
                        std::to_string(r->m_nQuantityB) + " path " + std::to_string(r->m_nRouteNumberB));
}

// Checks the map's own lists of objects per cell, which are kept apart from the coordinates in the
// objects. An army with the right x and y that is still listed in its old cell is seen only here.
void Cells(const CGameModel& model, std::vector<std::string>& lines) {
    const CGameMap& map = model.m_GameMap;
    for (int x = 0; x < map.GetWidth(); ++x)
        for (int y = 0; y < map.GetHeight(); ++y) {
            // The index doubles as the flag: 0 is the standing list and 1 the moving one, which
            // picks the wording below.
            const CListMapObject* lists[] = {map.GetListObject(x, y), map.GetListMoveObject(x, y)};
            for (int moving = 0; moving < 2; ++moving) {
                // A missing list and an empty one both give no line, so it makes no difference
                // whether a cell's list was created and emptied or never made.
                if (lists[moving] == nullptr) continue;
                std::vector<std::string> here;
                // The kind goes before the id, so an object of kind 3 with id abcg9 reads
                // "3:abcg9" and objects that share an id across kinds stay apart.
                for (const CGameObject* object : *lists[moving])
                    here.push_back(std::to_string(object->m_nKind) + ":" + object->GetId());
                if (here.empty()) continue;
                // Objects are sorted within the cell, so the order in which they entered it does
                // not count. Sorting the lines later would not do this, as it leaves the inside of
                // a line alone.
                std::sort(here.begin(), here.end());
                std::string line = (moving ? "moving on " : "standing on ") + std::to_string(x) + "," +
                                   std::to_string(y);
                for (const std::string& object : here) line += " " + object;
                lines.push_back(line);
            }
        }
}

}  // namespace

// The system should hold the orders that belong to the model, since both go into one text. Each
// order's code needs a command, which is made here just to encode it.
std::string DescribeWholeTurn(const CGameModel& model, const COrderSystem& system) {
    std::vector<std::string> lines;
    Groups(model, lines);
    Cities(model, lines);
    Nations(model, lines);
    Routes(model, lines);
    Cells(model, lines);
    for (const auto& item : system.m_OrderList)
        lines.push_back("order " + COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
    // Makes the text independent of the order in which the model and the order list are walked, so
    // the sequence of the orders is not compared. Equal lines are kept, so a doubled order still
    // shows.
    std::sort(lines.begin(), lines.end());
    std::string text;
    // Encoded orders may already end in a line break, the other lines do not, so one is added only
    // where it is missing. The empty test comes first because back() needs at least one character.
    for (const std::string& line : lines) text += line + (line.empty() || line.back() != '\n' ? "\n" : "");
    return text;
}
