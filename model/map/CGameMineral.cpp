/*
 * Turns a deposit's resource code into its resource: FindIn keeps the pointer with the stamp of
 * the resources searched, and GetResource trusts it only while the model's stamp still matches,
 * else searches by code.
 */
#include "model/map/CGameMineral.h"

#include "model/CGameModel.h"

CGameResource* CGameMineral::GetResource() const {
    CGameModel* model = TheModel();
    if (!model) return nullptr;
    if (m_nFoundAt != 0 && m_nFoundAt == model->m_MapResource.Stamp()) return m_pResource;
    return model->GetResource(m_strResource);
}

bool CGameMineral::IsMinable() const {
    CGameResource* resource = GetResource();
    return resource && resource->IsMinable();
}

void CGameMineral::FindIn(const CMapResource& resources) {
    CGameResource* resource = nullptr;
    const bool found = resources.FindResource(m_strResource, &resource);
    m_pResource = resource;
    m_nFoundAt = found ? resources.Stamp() : 0;
}
