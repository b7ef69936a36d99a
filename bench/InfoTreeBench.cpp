// The information view's trees on a large turn: the group tree of 10 000
// armies and fleets with 40 000 units and ships filled afresh, one group
// added and removed again on that tree, and the city page of 5 000 cities.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "PutObject.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/controls/CTreeObject.h"
#include "ui/views/CInfoPropertyPageCity.h"

namespace {

// Measures filling and changing the trees of the information view over one large synthetic world.
// main builds the world once and the benchmarks share it through g_pWorld and the registry, so a
// benchmark that changes the model has to undo the change before it returns. Owners are dealt out
// in turn from this table.
const char* const kGovernments[] = {"abc", "def", "ghi", "jkl", "mno"};

// The letter keeps the kinds apart under one owner: Id("ghi", 'g', 7) gives "ghig7" and Id("ghi",
// 'u', 28) gives "ghiu28".
std::string Id(const char* owner, char letter, int n) {
    return std::string(owner) + letter + std::to_string(n);
}

// Names that do not arrive in order, so every insertion looks for its place.
std::string Name(const char* what, int n) {
    // The numbers 12 and 13 give 95028 and 2944. The factor and the modulus share no divisor, so
    // names stay distinct for n below 100003, and the product fits an int for the largest n used
    // here, 31999.
    return std::string(what) + std::to_string((n * 7919) % 100003);
}

struct World {
    World() {
        registry->m_pGameModel = &model;
        registry->m_strIDPlayer = "abc";
        registry->m_nTurnNumber = 3;
        const char* relations[] = {"1", "2", "3", "4", "3"};
        for (int g = 0; g < 5; ++g)
            PutObject(model.m_MapGovernment, kGovernments[g], Name("Nation", g))->m_strRelation = relations[g];
        // Each army gets four units of its own owner, linked by carrier id: army 7 is "ghig7" and
        // carries "ghiu28" to "ghiu31".
        for (int i = 0; i < 8000; ++i) {
            const char* owner = kGovernments[i % 5];
            CGameArmy* army = PutObject(model.m_MapArmy, Id(owner, 'g', i), Name("Army", i));
            for (int u = 0; u < 4; ++u)
                PutObject(model.m_MapUnit, Id(owner, 'u', i * 4 + u), Name("Unit", i * 4 + u))->m_strCarrierId =
                    army->m_strId;
        }
        for (int i = 0; i < 2000; ++i) {
            const char* owner = kGovernments[i % 5];
            CGameFleet* fleet = PutObject(model.m_MapFleet, Id(owner, 'f', i), Name("Fleet", i));
            for (int s = 0; s < 4; ++s)
                PutObject(model.m_MapShip, Id(owner, 's', i * 4 + s), Name("Ship", i * 4 + s))->m_strFleetId =
                    fleet->m_strId;
        }
        for (int i = 0; i < 5000; ++i) {
            CGameCity* city = PutObject(model.m_MapCity, Id(kGovernments[i % 5], 'x', i), Name("City", i));
            // The same number as m_nTurnNumber above; change the two together.
            city->m_nInfoTurn = 3;
        }
    }
    // Declared before the model, so the registry that points to the model is destroyed after it.
    CScopedRegistry registry;
    CGameModel model;
};

World* g_pWorld = nullptr;

void InitGroupTree(benchmark::State& state) {
    CTreeObject tree;
    tree.resize(300, 600);
    tree.show();
    // The same tree is filled again in each pass, so every pass after the first starts from a full
    // tree.
    for (auto _ : state) tree.InitGroupTree();
    state.counters["items"] = double(tree.GetItemMapSize());
}
BENCHMARK(InitGroupTree)->Unit(benchmark::kMillisecond);

void AddAndDeleteObject(benchmark::State& state) {
    CTreeObject tree;
    tree.resize(300, 600);
    tree.show();
    tree.InitGroupTree();
    // The number lies beyond the 8000 armies of the world, so the id is not taken yet.
    CGameArmy* army = PutObject(g_pWorld->model.m_MapArmy, "abcg99999", "Middle Army");
    for (auto _ : state) {
        tree.AddObject(army);
        tree.DeleteObject(army);
    }
    // The library may call this function several times to settle the iteration count, and each
    // call has to find the id free and the world at its usual size.
    g_pWorld->model.DeleteArmy(army);
}
BENCHMARK(AddAndDeleteObject)->Unit(benchmark::kMicrosecond);

void CityPage(benchmark::State& state) {
    CInfoPropertyPageCity page(240, 600);
    page.resize(240, 600);
    page.show();
    for (auto _ : state) page.FillTree();
}
BENCHMARK(CityPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform when constructed; a value set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Built after the argument check, so a mistyped option ends the program without this work, and
    // destroyed before the application.
    World world;
    g_pWorld = &world;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
