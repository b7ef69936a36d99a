/*
 * Fills the map point sheet for one cell, starting from a sheet of placeholders and overwriting
 * what the cell can answer. Model data and pictures come first, then the mineral's description,
 * then the surface's. The mineral has to precede the surface because its quantity is added to one
 * of the surface's yields. A damaged description file discards the texts gathered so far.
 */
#include "ui/info/CMapPointInfoTexts.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/info/DescriptionReader.h"

namespace {

InfoSheet Initial() {
    InfoSheet s;
    s.Add("Map Point", "");
    s.Add("Surface", "-");
    s.Add("Natural Resource", "-");
    for (const char* key : {"Defence", "Ground Move", "Navy Move", "Food Production", "Money Production",
                            "Industial Production", "Science Production", "Resource", "Resource production",
                            "Surface Description", "Natural Resource Description"})
        s.Add(key, "");
    return s;
}

// A stored -1 reads as 0xFFFF unsigned and is shown as "none"; other costs are printed as unsigned
// numbers.
std::string Move(std::int16_t cost) {
    return U16(cost) == 0xFFFF ? std::string("none") : Printf("%u", U16(cost));
}

// Yield(50, 20) gives "50%+20%", while an addition of 0 gives plain "50%".
std::string Yield(int percent, int addition) {
    return addition != 0 ? Printf("%d%%+%d%%", percent, addition) : Printf("%d%%", percent);
}

}  // namespace

InfoSheet CMapPointInfoTexts::Make(int x, int y) {
    InfoSheet s = Initial();
    s.caption = "  Map Point Info";
    s.Set("Map Point", Printf("( %u, %u )", static_cast<unsigned>(x), static_cast<unsigned>(y)));
    const CGameModel* model = Reg().m_pGameModel;
    // A missing model and a missing point end the same way: the coordinates are shown, the surface
    // reads "Unexplored point" and no file is read.
    const CGameMapPoint* point = model ? model->GetMapPoint(x, y) : nullptr;
    if (!point) {
        s.Set("Surface", "Unexplored point");
        return s;
    }
    const CGameSurfaceType* surface = point->m_pSurfaceType;
    const CGameResource* mineral = point->GetMineralResource();
    if (surface) {
        // The surface, the extra tile for codes starting with '-' and the mineral share one
        // rectangle, so they are listed from the ground up.
        s.pictures.push_back({"sys8", surface->m_nPictureX, surface->m_nPictureY, 48, 24, 17, 22, true});
        if (!surface->m_strCode.empty() && surface->m_strCode[0] == '-')
            s.pictures.push_back({"sys8", 192, 24, 48, 24, 17, 22, true});
        if (mineral) s.pictures.push_back({mineral->m_strCode, 0, 0, 48, 24, 17, 22, true});
        s.Set("Surface", surface->m_strName);
        s.Set("Ground Move", Move(surface->m_nGroundMoveCost));
        s.Set("Navy Move", Move(surface->m_nNavyMoveCost));
        s.Set("Defence", Printf("%u", U16(surface->m_nDefence)));
    }
    const std::vector<InfoPicture> pictures = s.pictures;
    // Starts again from the placeholders, so even the coordinates and the surface name are
    // dropped; the caption and the pictures survive.
    auto damaged = [&](const char* file) {
        platform::ShowMessage(std::string("Error CDlgInfoMapPoint::OnInitDialog() - Wrong ") + file + ".");
        InfoSheet initial = Initial();
        initial.caption = s.caption;
        initial.pictures = pictures;
        return initial;
    };
    // These stay 0 unless the mineral's description file could be read, and the yields below then
    // show no addition.
    int amount = 0, food = 0, money = 0, science = 0;
    if (mineral) {
        const DescriptionResult text = ReadDescription(Reg().m_strTurnDir, "descrpt.dat", kDescriptionRecord,
                                                       mineral->m_strCode, DescriptionMatch::Last);
        if (text.status == DescriptionStatus::Damaged) return damaged("descrpt.dat");
        // A missing file leaves the resource out without a word.
        if (text.status != DescriptionStatus::CannotOpen) {
            // A mineral without a record in the file also gets here, so its name and quantity are
            // shown even then.
            s.Set("Natural Resource Description", text.text);
            s.Set("Natural Resource", mineral->m_strName);
            s.Set("Resource", mineral->m_strName);
            amount = point->GetMineralQuantity();
            // The second letter picks the yield to raise: with code "xp", quantity 20 and surface
            // food 50, the food line reads "50%+20%". Other letters show the quantity only under
            // "Resource production".
            const char second = mineral->m_strCode.size() > 1 ? mineral->m_strCode[1] : '\0';
            if (second == 'd') money = amount;
            if (second == 'p') food = amount;
            if (second == 'y') science = amount;
        }
    }
    if (surface) {
        const DescriptionResult text = ReadDescription(Reg().m_strGameDir, "surface.dat", kSurfaceRecord,
                                                       surface->m_strCode, DescriptionMatch::Last);
        if (text.status == DescriptionStatus::Damaged) return damaged("surface.dat");
        // Unlike a missing descrpt.dat this one is reported, but the yields below are still filled
        // in.
        if (text.status == DescriptionStatus::CannotOpen)
            platform::ShowMessage("Error CDlgInfoMapPoint::OnInitDialog() - Can't open surface.dat.");
        else
            s.Set("Surface Description", text.text);
        s.Set("Food Production", Yield(surface->m_nFood, food));
        s.Set("Money Production", Yield(surface->m_nMoney, money));
        // No mineral adds to industry, so this line has no second part.
        s.Set("Industial Production", Printf("%d%%", surface->m_nIndustry));
        s.Set("Science Production", Yield(surface->m_nScience, science));
    }
    s.Set("Resource production", amount != 0 ? Printf("%d%%", amount) : std::string("-"));
    return s;
}
