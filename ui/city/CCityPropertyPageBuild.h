#pragma once
// The city window's "Build Building" page: the nation's industrial materials
// with the city's stock and deposits, the building types the city may build,
// the chosen type's costs, and the people and turns of a new construction.

#include <array>
#include <memory>

#include "ui/city/CBuildPageLogic.h"
#include "ui/city/CCityPropertyPage.h"
#include "ui/city/CityDrawing.h"

class CCityPainter;
class CListCtrlColumns;
class CUpDown;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CCityPropertyPageBuild : public CCityPropertyPage {
    Q_OBJECT
public:
    CCityPropertyPageBuild();
    ~CCityPropertyPageBuild() override;

    void OnSetActive() override;
    void UpdateControls() override;

    void OnSelchangeType(int index);
    void OnBuild();
    void OnInfo();

    const CBuildPageLogic& Logic() const { return m_Logic; }
    CListCtrlColumns* Materials() const { return m_pMaterials; }
    QComboBox* TypeBox() const { return m_pTypes; }
    QLineEdit* PeopleEdit() const { return m_pPeople; }
    QLineEdit* NameEdit() const { return m_pName; }
    CUpDown* BuildTime() const { return m_pBuildTime; }
    QPushButton* BuildButton() const { return m_pBuild; }
    QPushButton* InfoButton() const { return m_pInfo; }

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Fill();
    // The limit notice, once per fill, from the event loop.
    void NoticeLimit();
    void OnPeopleEdited(bool finished);
    void OnBuildTimeEdited(bool finished);
    void ReadName();

    CBuildPageLogic m_Logic;
    // Picture frame, productivity, build cost, money cost, maintenance.
    std::array<CityPoint, 5> m_Points{};
    CListCtrlColumns* m_pMaterials = nullptr;
    QComboBox* m_pTypes = nullptr;
    QLabel* m_pBuildCost = nullptr;
    QLabel* m_pMoneyCost = nullptr;
    QLabel* m_pMaxPeople = nullptr;
    QLabel* m_pProductivity = nullptr;
    QLabel* m_pQuantity = nullptr;
    QLabel* m_pMaterial = nullptr;
    QLabel* m_pMaintenance = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pPeople = nullptr;
    CUpDown* m_pBuildTime = nullptr;
    QPushButton* m_pBuild = nullptr;
    QPushButton* m_pInfo = nullptr;
    std::unique_ptr<CCityPainter> m_pPainter;
};
