#include "model/map/CGameMineral.h"

#include "model/CGameModel.h"

CGameResource* CGameMineral::GetResource() const {
    CGameModel* model = TheModel();
    return model ? model->GetResource(m_strResource) : nullptr;
}

bool CGameMineral::IsMinable() const {
    CGameResource* resource = GetResource();
    return resource && resource->IsMinable();
}
