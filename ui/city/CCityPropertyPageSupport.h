#pragma once
// The city window's "Support" page: what the city pays for the units and
// ships it supports, one row for each of them with its support popup, and the
// renaming and the removal of the city.

#include <array>
#include <memory>
#include <string>

#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CityDrawing.h"

class CCityPainter;
class CListCtrlColumns;
class QLabel;
class QLineEdit;
class QPushButton;

class CCityPropertyPageSupport : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageSupport();
    ~CCityPropertyPageSupport() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnRename();
    void OnRemove();
    // The popup of the focused row at a screen point.
    void OnRclickList(const QPoint& global);

    CListCtrlColumns* List() const { return m_pList; }
    QLineEdit* NameEdit() const { return m_pName; }
    QPushButton* RemoveButton() const { return m_pRemove; }
    QPushButton* RenameButton() const { return m_pRename; }
    // The four figures' texts: city food, food support, city money, money support.
    QString Figure(int index) const;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    // Reads the name edit; false after the message when it cannot be a name.
    bool ReadName();

    std::string m_strName;
    std::array<CityPoint, 4> m_Icons{};
    std::array<QLabel*, 4> m_Figures{};
    CListCtrlColumns* m_pList = nullptr;
    QLineEdit* m_pName = nullptr;
    QPushButton* m_pRename = nullptr;
    QPushButton* m_pRemove = nullptr;
    std::unique_ptr<CCityPainter> m_pPainter;
};
