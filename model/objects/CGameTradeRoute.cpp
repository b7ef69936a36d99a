/*
 * Moves a requested trade route on to acceptance and names its state for display.
 */
#include "model/objects/CGameTradeRoute.h"

void CGameTradeRoute::SetAccept(std::uint16_t routeNumber) {
    if (m_nState != STATE_REQUEST) return;
    m_nState = STATE_SET_ACCEPT;
    // The number fills the side that is still 0 when the other has one; otherwise both numbers
    // stay and only the state changes.
    if (m_nRouteNumberA != 0 && m_nRouteNumberB == 0) {
        m_nRouteNumberB = routeNumber;
    } else if (m_nRouteNumberB != 0 && m_nRouteNumberA == 0) {
        m_nRouteNumberA = routeNumber;
    }
}

std::string CGameTradeRoute::GetStateName() const {
    switch (m_nState) {
        case STATE_REQUEST_OLD:
        case STATE_REQUEST:
            return "Request";
        case STATE_SET_ACCEPT:
            return "Set Accept";
        case STATE_ACCEPTED:
            return "Accepted";
        default:
            return {};
    }
}
