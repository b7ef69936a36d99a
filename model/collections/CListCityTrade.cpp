#include "model/collections/CListCityTrade.h"

#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "platform/ByteCodec.h"

namespace {

// citytrd.dat: city id (9), resource code (7), signed 16-bit quantity, 2 bytes not
// read, 32-bit float price, 16 bytes not read.
constexpr std::size_t kRecordSize = 40;

// Withdrawn unless something is offered at a price; a NaN price is no price.
bool IsOffer(std::int32_t quantity, float price) {
    return quantity >= 1 && price > 0.0f;
}

}  // namespace

bool CListCityTrade::InitListCityTrades() {
    CGameModel* model = TheModel();
    return CGameCity::ReadCityRecords(
        "citytrd.dat", kRecordSize, "Error CListCityTrade::InitListCityTrades().",
        [model](CGameCity& city, const platform::ByteReader& record) {
            std::string code = record.text(9, 7);
            std::int32_t quantity = record.i16(16);
            city.m_ListCityTrade.AddRecord(quantity, record.f32(20), model->GetResource(code));
            // The city's own offer of food.
            if (code == kResourcePeople) city.m_nFoodForSale = quantity;
        });
}

CityTrade* CListCityTrade::AddRecord(std::int32_t quantity, float price, CGameResource* resource) {
    return Append(CityTrade{quantity, price, resource});
}

void CListCityTrade::SetTrade(std::int32_t quantity, float price, const std::string& code) {
    CityTrade* offer = FindTrade(code);
    CGameResource* resource = nullptr;
    if (!offer) {
        if (!IsOffer(quantity, price)) return;
        CGameModel* model = TheModel();
        resource = model ? model->GetResource(code) : nullptr;
        // An offer without a resource could never be found or withdrawn again.
        if (!resource) return;
        // The lookup may answer the department's generic type, which may be offered already.
        offer = FindTrade(resource->GetId());
    }
    if (!offer) {
        AddRecord(quantity, price, resource);
    } else if (IsOffer(quantity, price)) {
        offer->m_nQuantity = quantity;
        offer->m_fPrice = price;
    } else {
        Remove(offer);
    }
}
