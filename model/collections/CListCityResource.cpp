/*
 * Fills the cities' stock from the turn file and applies later changes to it. Records are appended
 * as read, without a search for duplicates, whereas additions look for the resource's element
 * first and create it when missing. Sums are formed in 64 bits and then clamped, so no step can
 * overflow.
 */
#include "model/collections/CListCityResource.h"

#include <algorithm>

#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "platform/ByteCodec.h"

namespace {

// cityres.dat: city id (9), resource code (7), signed 16-bit stock, 16 bytes not read.
constexpr std::size_t kRecordSize = 34;

}  // namespace

bool CListCityResource::InitListCityResources() {
    CGameModel* model = TheModel();
    return CGameCity::ReadCityRecords(
        "cityres.dat", kRecordSize, "Error CListCityResource::InitListCityResources().",
        [model](CGameCity& city, const platform::ByteReader& record) {
            // The city id fills bytes 0 to 8, the code bytes 9 to 15 and the stock bytes 16 and
            // 17. The file gives no production, so it starts at 0.
            city.m_ListCityResource.AddRecord(record.i16(16), 0, model->GetResource(record.text(9, 7)));
        });
}

CityResource* CListCityResource::AddRecord(std::int32_t quantity, std::uint16_t production,
                                           CGameResource* resource) {
    return Append(CityResource{quantity, production, resource});
}

std::int32_t CListCityResource::GetQuantity(const std::string& code) const {
    CityResource* element = Find(code);
    return element ? element->m_nQuantity : 0;
}

CityResource* CListCityResource::FindOrAdd(const std::string& code) {
    if (CityResource* element = Find(code)) return element;
    CGameModel* model = TheModel();
    CGameResource* resource = model ? model->GetResource(code) : nullptr;
    // An element without a resource could never be found or shown again.
    if (!resource) return nullptr;
    // The lookup may answer the department's generic type, which may be listed already.
    if (CityResource* element = Find(resource->GetId())) return element;
    return AddRecord(0, 0, resource);
}

// A negative amount is accepted, and the element stays listed even when its stock falls to 0 or
// below; Decrease removes it instead.
void CListCityResource::AddQuantity(std::int32_t amount, const std::string& code) {
    if (CityResource* element = FindOrAdd(code))
        element->m_nQuantity = ClampToInt32(std::int64_t{element->m_nQuantity} + amount);
}

void CListCityResource::AddProduction(std::int32_t amount, const std::string& code) {
    if (CityResource* element = FindOrAdd(code)) {
        // The wider sum is clamped to the 16-bit field: 65530 plus 10 is stored as 65535, and 5
        // minus 8 as 0.
        std::int64_t produced = std::int64_t{element->m_nProduction} + amount;
        element->m_nProduction =
            static_cast<std::uint16_t>(std::clamp<std::int64_t>(produced, 0, UINT16_MAX));
    }
}

void CListCityResource::Decrease(std::int32_t amount, const std::string& code) {
    CityResource* element = Find(code);
    if (!element) return;
    element->m_nQuantity = ClampToInt32(std::int64_t{element->m_nQuantity} - amount);
    // A stock of 3 less 5 gives -2, so the element is deleted together with its production figure,
    // and pointers to it become invalid.
    if (element->m_nQuantity < 1) Remove(element);
}

void CListCityResource::ResetProduction() {
    // This also drops elements that AddProduction created and that never received stock.
    RemoveIf([](const CityResource& element) { return element.m_nQuantity <= 0; });
    for (CityResource* element : *this) element->m_nProduction = 0;
}
