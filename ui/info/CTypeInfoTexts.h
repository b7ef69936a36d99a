#pragma once
// The texts and pictures of the eight type information dialogs, computed from
// the registry's game model and the description files. Each function does
// what its dialog's opening does, messages included, and returns the result.

#include <string>

#include "ui/info/InfoSheet.h"

class CGameBuildingType;
class CGameObject;
class CGameResource;
class CGameScience;
class CGameSurfaceType;

// The dialog that shows a type.
enum class InfoDialogKind {
    None,
    Building,
    NonCityBuilding,
    Wonders,
    Resource,
    ShipHull,
    Mineral,
    Surface,
    Science,
};

struct InfoDialogChoice {
    InfoDialogKind kind = InfoDialogKind::None;
    std::string prefix;
    CGameObject* object = nullptr;
};

class CTypeInfoTexts {
public:
    static InfoSheet Building(const CGameBuildingType* type, const std::string& prefix);
    static InfoSheet NonCityBuilding(const CGameBuildingType* type, const std::string& prefix);
    static InfoSheet Wonders(const CGameBuildingType* type, const std::string& prefix);
    static InfoSheet Resource(const CGameResource* resource, const std::string& prefix);
    static InfoSheet ShipHull(const CGameResource* resource, const std::string& prefix);
    static InfoSheet Mineral(const CGameResource* resource, const std::string& prefix);
    static InfoSheet Surface(const CGameSurfaceType* surface, const std::string& prefix);
    // views: the types behind the four view buttons, null for a button that
    // stays disabled (new resource, new building type, new ship type, new mineral).
    static InfoSheet Science(const CGameScience* science, const std::string& prefix,
                             InfoDialogChoice (*views)[4] = nullptr);

    // The dialog and prefix of a view button of the science dialog.
    static InfoDialogChoice ScienceView(int button, CGameObject* object);

    // The "sys1" icon of a science state: not yet researched, researched, none.
    static int StateIconX(int state);
};
