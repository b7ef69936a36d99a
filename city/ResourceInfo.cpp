/*
 * Looks a resource up by its code in the registry's current model and shows it in a modal dialog;
 * without a model, a code or a match it returns silently.
 */
#include "city/ResourceInfo.h"

#include "dialogs/CDlgInfoResource.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/ModalRun.h"

void ShowResourceInfo(const std::string& code, QWidget* parent) {
    CGameModel* model = Reg().m_pGameModel;
    CGameResource* resource = model && !code.empty() ? model->GetResource(code) : nullptr;
    if (!resource) return;
    CDlgInfoResource dialog(parent);
    dialog.SetType(resource);
    dialog.SetPrefix("  Resource - ");
    RunModal(dialog);
}
