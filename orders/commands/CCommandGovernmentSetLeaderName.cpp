/*
 * Points the shared rename at the government's leader name, m_strLeader.
 */
#include "orders/commands/CCommandGovernmentSetLeaderName.h"

#include "model/objects/CGameGovernment.h"

std::string& CCommandGovernmentSetLeaderName::NameOf(CGameGovernment& government) {
    return government.m_strLeader;
}
