#pragma once
// The information view below the overview map: it holds the information
// sheet with the city, group and event pages, drops and rebuilds it around a
// turn reload, and is the one way the rest of the program tells the pages that
// an object was created, removed, renamed or is to be shown.

#include <QPointer>
#include <QWidget>

#include "ui/views/CInfoPropertyPage.h"
#include "ui/views/CInfoPropertySheet.h"

class CGameCity;
class CGameObject;

class CViewInfo : public QWidget {
public:
    enum Page { kCityPage = 0, kGroupPage = 1, kEventPage = 2 };

    explicit CViewInfo(QWidget* parent = nullptr);
    ~CViewInfo() override;

    // 0 when the sheet and its three pages stand, -1 when they could not be made.
    int InitViewInfo();
    void DestroyInfoSheet();

    // Hand the object to the page that lists its kind: armies, units, fleets
    // and ships to the group page, cities to the city page. Other kinds show
    // "Error CViewInfo::AddObject()." (and the like) and change nothing.
    void AddObject(CGameObject* object);
    void DeleteObject(CGameObject* object);
    void ChangeName(CGameObject* object);
    void InvalidateGroupPage();
    // The bands of the city and group pages, drawn again from their objects.
    void InvalidateBands();

    // What UWM_INFO_SELECTGROUP and UWM_INFO_SELECTCITY do: show the page and
    // select the object on it (null: only show the page). The messages carry
    // the object in lParam and are obeyed only while the model holds it.
    void SelectGroup(CGameObject* group, int flag);
    void SelectCity(CGameCity* city);

    CInfoPropertySheet* GetSheet() const { return m_pSheet; }
    CInfoPropertyPage* GetCityPage() const { return m_pCityPage; }
    CInfoPropertyPage* GetGroupPage() const { return m_pGroupPage; }
    CInfoPropertyPage* GetEventPage() const { return m_pEventPage; }

protected:
    // The page of an index of Page, of the size the view gives its pages; the
    // sheet takes it.
    virtual CInfoPropertyPage* CreatePage(int index, int width, int height);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page that lists objects of this kind; -1 for other kinds.
    static int PageIndexOf(const CGameObject* object);
    // The page when it has its window, else null.
    CInfoPropertyPage* ReadyPage(int index) const;

    // The sheet owns the pages; both go when the sheet goes.
    QPointer<CInfoPropertySheet> m_pSheet;
    QPointer<CInfoPropertyPage> m_pCityPage;
    QPointer<CInfoPropertyPage> m_pGroupPage;
    QPointer<CInfoPropertyPage> m_pEventPage;
};
