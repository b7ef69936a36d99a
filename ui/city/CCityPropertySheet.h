#pragma once
// The tabbed body of the city window: the eleven pages of one city, and the
// receiver of the window's messages (refresh, building changed, reset city,
// science changed, close), which refresh the header and the pages concerned.

#include <QTabWidget>
#include <array>

class CGameCity;
class CCityFrame;
class CCityPropertyPage;

class CCityPropertySheet : public QTabWidget {
    Q_OBJECT
public:
    enum Page {
        kMoney,
        kScience,
        kProduction,
        kFood,
        kDefence,
        kBuild,
        kUnit,
        kShip,
        kCargo,
        kTrade,
        kSupport,
        kPageCount
    };

    explicit CCityPropertySheet(CCityFrame* frame);

    CCityPropertyPage* GetPage(int index) const;
    CCityPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return currentIndex(); }
    // A page that is not there yet (a disabled tab) is not shown.
    void SetActivePage(int index);
    // CCityPropertyPage::SetCity on every page, in page order.
    void SetCity(CGameCity* city);
    // The building page of a type letter (the first letter of its code); -1 for none.
    static int PageOfLetter(signed char letter);

protected:
    bool event(QEvent* event) override;

private:
    CCityFrame* Frame() const;
    void OnRefresh();
    void OnBuildingChanged(signed char letter);

    std::array<CCityPropertyPage*, kPageCount> m_Pages{};
};
