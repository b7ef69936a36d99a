#pragma once
// The common base of the information sheet's pages (cities, groups, events).
// The base versions of the page operations do nothing, so the base also
// stands in for a page whose contents are not there yet.
//
// A page "has its window" once it was first shown: that is when a page makes
// its tree (OnInitPage), and the information view hands objects only to pages
// that have one.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

class CGameObject;
class CPictureTarget;
struct InfoBand;

class CInfoPropertyPage : public QWidget {
public:
    // width and height in pixels; the page rectangle becomes (0, 0, width, height).
    CInfoPropertyPage(const QString& caption, int width, int height);
    ~CInfoPropertyPage() override;

    virtual void FillTree() {}
    virtual void AddObject(CGameObject* /*object*/) {}
    virtual void ChangeName(CGameObject* /*object*/, const std::string& /*name*/) {}
    virtual void DeleteObject(CGameObject* /*object*/) {}
    virtual void SelectObject(CGameObject* /*object*/, int /*flag*/) {}

    const QString& GetCaption() const { return m_strCaption; }
    const QRect& GetPageRect() const { return m_rcPage; }
    bool HasWindow() const { return m_bHasWindow; }

    // On the city page: whether a selection change in the tree is followed.
    int GetSelectionFlag() const { return m_bSelection; }
    void SetSelectionFlag(int flag) { m_bSelection = flag; }

    // Where UWM_GLOBAL_CENTERON goes: the overview map of the main frame,
    // unless another window is named (tests).
    void SetOverviewWindow(QObject* window) { m_pOverview = window; }

    // The height of the band at the page's bottom.
    static constexpr int kBandHeight = 52;
    // The band is painted again from the page's object.
    void InvalidateBand();

protected:
    // Runs once, when the page is first shown.
    virtual void OnInitPage() {}
    void showEvent(QShowEvent* event) override;

    void PostCenterOn(int x, int y);
    // The tree's place: the page inset by 10 left and right, 25 at the top
    // and 50 at the bottom.
    QRect TreeRect() const;
    // Fills the band with the menu colour and draws its pictures and lines.
    void PaintBand(const InfoBand& band);
    QFont PageFont() const;

private:
    QString m_strCaption;
    QRect m_rcPage;
    int m_bSelection = 1;
    bool m_bHasWindow = false;
    QPointer<QObject> m_pOverview;
    std::unique_ptr<CPictureTarget> m_pTarget;
};
