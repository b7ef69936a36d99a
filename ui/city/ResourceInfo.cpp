/*
 * Looks the code up in the current model and opens the resource's information dialog, returning
 * silently without a model, a code or a matching resource.
 */
#include "ui/city/ResourceInfo.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"

void ShowResourceInfo(const std::string& code, QWidget* parent) {
    CGameModel* model = Reg().m_pGameModel;
    CGameResource* resource = model && !code.empty() ? model->GetResource(code) : nullptr;
    if (!resource) return;
    RunTypeInfoDialog({InfoDialogKind::Resource, "  Resource - ", resource}, parent);
}
