/*
 * Points the shared rename at the nation's name and updates the frame title after a successful
 * Apply.
 */
#include "orders/commands/CCommandGovernmentSetNationName.h"

#include "model/objects/CGameGovernment.h"
#include "orders/IViewSink.h"

std::string& CCommandGovernmentSetNationName::NameOf(CGameGovernment& government) {
    return government.m_strName;
}

void CCommandGovernmentSetNationName::OnRenamed() {
    Views().UpdateFrameTitle();
}
