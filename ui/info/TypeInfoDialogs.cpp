/*
 * Maps the kind of a choice to its dialog class, then drives the dialog through the common base
 * CDlgInfoType. Type and prefix are handed over before DoModal, which runs the dialog. The
 * unique_ptr owns the dialog and destroys it on return, even though it also has a parent widget.
 */
#include "ui/info/TypeInfoDialogs.h"

#include <memory>

#include "ui/info/CDlgInfoBuilding.h"
#include "ui/info/CDlgInfoMineral.h"
#include "ui/info/CDlgInfoNonCityBuilding.h"
#include "ui/info/CDlgInfoResource.h"
#include "ui/info/CDlgInfoScience.h"
#include "ui/info/CDlgInfoShipHull.h"
#include "ui/info/CDlgInfoSurface.h"
#include "ui/info/CDlgInfoWonders.h"
#include "ui/info/CTypeInfoTexts.h"

void RunTypeInfoDialog(const InfoDialogChoice& choice, QWidget* parent) {
    std::unique_ptr<CDlgInfoType> dialog;
    switch (choice.kind) {
        case InfoDialogKind::Building: dialog = std::make_unique<CDlgInfoBuilding>(parent); break;
        case InfoDialogKind::NonCityBuilding: dialog = std::make_unique<CDlgInfoNonCityBuilding>(parent); break;
        case InfoDialogKind::Wonders: dialog = std::make_unique<CDlgInfoWonders>(parent); break;
        case InfoDialogKind::Resource: dialog = std::make_unique<CDlgInfoResource>(parent); break;
        case InfoDialogKind::ShipHull: dialog = std::make_unique<CDlgInfoShipHull>(parent); break;
        case InfoDialogKind::Mineral: dialog = std::make_unique<CDlgInfoMineral>(parent); break;
        case InfoDialogKind::Surface: dialog = std::make_unique<CDlgInfoSurface>(parent); break;
        case InfoDialogKind::Science: dialog = std::make_unique<CDlgInfoScience>(parent); break;
        // Leaves before the pointer is used, since no dialog was created for this kind.
        case InfoDialogKind::None: return;
    }
    // The object is passed on unchecked, so its class has to suit the chosen kind.
    dialog->SetType(choice.object);
    dialog->SetPrefix(choice.prefix);
    dialog->DoModal();
}
