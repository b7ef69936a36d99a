/*
 * Numbers the messages that PostUserMessage and SendUserMessage deliver. CUserMessageEvent::TypeOf
 * turns an id into an event type by its distance from WM_USER, and gives QEvent::None for an id
 * below it. AsUserMessage tells these messages apart by the id alone, so two constants with the
 * same n would look like one message to a receiver.
 */
#pragma once
// The program's own window messages. Ids keep their WM_USER + n numbers; the Qt
// event type of a message is QEvent::User + n.

constexpr int WM_USER = 0x0400;

constexpr int UWM_GLOBAL_SETCENTER = WM_USER + 2;
constexpr int UWM_GLOBAL_SETTOPLEFT = WM_USER + 3;
constexpr int UWM_TACTIC_SETTOPLEFT = WM_USER + 4;
constexpr int UWM_GLOBAL_CENTERON = WM_USER + 5;
constexpr int UWM_INFO_SELECTGROUP = WM_USER + 8;
constexpr int UWM_INFO_SELECTCITY = WM_USER + 9;
constexpr int UWM_TACTIC_SELECTMOVER = WM_USER + 12;
constexpr int UWM_COMMANDMOVESETPOINT = WM_USER + 15;
constexpr int UWM_COMMANDMOVERESETPOINT = WM_USER + 16;
constexpr int UWM_TACTIC_SELECTUNLOAD = WM_USER + 17;
constexpr int UWM_COMMAND_ADDORDER = WM_USER + 19;
// With WM_USER at 1024 this id is 1050, and its event type is QEvent::User + 26, which is 1026.
constexpr int UWM_REFRESH = WM_USER + 26;
constexpr int UWM_CITY_BUILDINGCHANGED = WM_USER + 27;
constexpr int UWM_CITY_RESETCITY = WM_USER + 28;
constexpr int UWM_CITY_SCIENCECHANGED = WM_USER + 30;
constexpr int UWM_CITY_CLOSE = WM_USER + 31;
constexpr int UWM_BATTLE_EVENT = WM_USER + 32;
constexpr int UWM_BATTLE_END = WM_USER + 33;
constexpr int UWM_TACTIC_CITEZONE = WM_USER + 34;
constexpr int UWM_TACTIC_CITEZONECLOSED = WM_USER + 35;
constexpr int UWM_CITEZONE_POINT = WM_USER + 36;
constexpr int UWM_TACTIC_ENEMYVIEW = WM_USER + 37;
constexpr int UWM_TACTIC_MINERALADVISOR = WM_USER + 39;
constexpr int UWM_TACTIC_MINERALADVISORCLOSED = WM_USER + 40;
constexpr int UWM_TACTIC_ROUTEADVISOR = WM_USER + 41;
constexpr int UWM_TACTIC_PATHEDITON = WM_USER + 42;
constexpr int UWM_ROUTE_POINTA = WM_USER + 43;
constexpr int UWM_ROUTE_POINTB = WM_USER + 44;
constexpr int UWM_ROUTEADVISOR_CLOSED = WM_USER + 45;
constexpr int UWM_PATH_SAVE = WM_USER + 46;
constexpr int UWM_ROUTE_NEWPATH = WM_USER + 47;
constexpr int UWM_PATH_ADDPOINT = WM_USER + 48;
constexpr int UWM_PATH_BACKPOINT = WM_USER + 49;
constexpr int UWM_ROUTE_REFRESHLIST = WM_USER + 50;
constexpr int UWM_TRADE_REFRESHROUTES = WM_USER + 51;
// The highest n in the list; numbers skipped on the way, such as 6 and 7, belong to no constant
// here.
constexpr int UWM_CARGO_REFRESHROUTES = WM_USER + 52;
