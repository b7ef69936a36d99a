#pragma once
// The base of the city window's pages: the city shown, the tab text, and the
// page's life: its controls are made when it is first shown (OnInitDialog),
// and it refills itself each time it is shown (OnSetActive) and on the
// sheet's refresh.

#include <QString>
#include <QWidget>

class CGameCity;
class CCityPropertySheet;

class CCityPropertyPage : public QWidget {
    Q_OBJECT
public:
    // The page's template is 385 x 210 dialog units (386 for some).
    explicit CCityPropertyPage(const QString& caption, int widthUnits = 385, int heightUnits = 210);

    const QString& Caption() const { return m_strCaption; }
    // The base only stores the city; the building pages rebuild their lists.
    virtual void SetCity(CGameCity* city) { m_pCity = city; }
    CGameCity* GetCity() const { return m_pCity; }
    // The page's controls exist (OnInitDialog has run).
    bool HasWindow() const { return m_bHasWindow; }
    // Makes the controls once, then the fill.
    void Activate();

    // The fill: re-reads the city into the page.
    virtual void OnSetActive() {}
    // Writes the page's values into its controls (after the sheet's refresh).
    virtual void UpdateControls() {}

    CCityPropertySheet* Sheet() const;

protected:
    // Makes the page's controls; runs once, before the first fill.
    virtual void OnInitDialog() {}
    void showEvent(QShowEvent* event) override;

    CGameCity* m_pCity = nullptr;

private:
    QString m_strCaption;
    bool m_bHasWindow = false;
};
