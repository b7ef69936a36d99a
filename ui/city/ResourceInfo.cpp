#include "ui/city/ResourceInfo.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "ui/ModalRun.h"
#include "ui/info/CDlgInfoResource.h"

void ShowResourceInfo(const std::string& code, QWidget* parent) {
    CGameModel* model = Reg().m_pGameModel;
    CGameResource* resource = model && !code.empty() ? model->GetResource(code) : nullptr;
    if (!resource) return;
    CDlgInfoResource dialog(parent);
    dialog.SetType(resource);
    dialog.SetPrefix("  Resource - ");
    RunModal(dialog);
}
