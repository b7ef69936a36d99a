/*
 * Runs the window in which a path is drawn on the map: m_Logic holds and changes the path, the
 * code here moves values between it, the controls and the map view. StartNew or StartChange has to
 * be called on Logic() before Create, as OnCreate shows the path it finds there. Clicked cells
 * then come in through m_nClickX, m_nClickY and m_bStepBack, followed by AddPoint. Cancel, and
 * SavePath unless the finish is wrong, end in DestroyWindow, which runs OnDestroy.
 */
#include "ui/tools/CDlgPathRoute.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/CGameModel.h"
#include "platform/MessageBox.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/views/CViewTactic.h"

CDlgPathRoute::CDlgPathRoute(QObject* owner, CViewTactic* view, QWidget* parent)
    : CToolWindow(QStringLiteral("  Path Route"), parent, view), m_pOwner(owner), m_pView(view) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Route"), this), 0, 0);
    m_pName = new QLineEdit(this);
    m_pName->setMaxLength(int(CDlgPathRouteLogic::kMaxNameLength));
    // Only what the route file can hold: typed text that 8-bit text cannot carry is refused.
    connect(m_pName, &QLineEdit::textEdited, this, [this](const QString& text) {
        std::string text8;
        // The field goes back to the last name taken over, at opening or by TakeValues.
        if (!FromQString(text, text8)) m_pName->setText(ToQString(m_strName));
    });
    grid->addWidget(m_pName, 0, 1);
    auto* type = new QGroupBox(QStringLiteral("Type"), this);
    auto* typeRow = new QHBoxLayout(type);
    m_pGround = new QRadioButton(QStringLiteral("Ground"), type);
    m_pSea = new QRadioButton(QStringLiteral("Sea"), type);
    typeRow->addWidget(m_pGround);
    typeRow->addWidget(m_pSea);
    auto* group = new QButtonGroup(this);
    group->addButton(m_pGround, 0);
    group->addButton(m_pSea, 1);
    // The ids are the route types themselves, 0 ground and 1 sea. idClicked follows clicks only,
    // so the setChecked calls in OnCreate do not write a type.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_Logic.SetRouteType(id); });
    grid->addWidget(type, 1, 0, 1, 2);
    m_pSave = new QPushButton(QStringLiteral("Save"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    // A push button in a QDialog is an auto-default one unless told otherwise, and Enter in the
    // name field would then press it.
    for (QPushButton* button : {m_pSave, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_pSave, &QPushButton::clicked, this, &CDlgPathRoute::SavePath);
    connect(cancel, &QPushButton::clicked, this, &CDlgPathRoute::Cancel);
    grid->addWidget(m_pSave, 2, 0);
    grid->addWidget(cancel, 2, 1);
}

void CDlgPathRoute::EnableTypeButtons(bool enable) {
    m_pGround->setEnabled(enable);
    m_pSea->setEnabled(enable);
}

void CDlgPathRoute::SetView(CViewTactic* view) {
    m_pView = view;
    SetMap(view);
}

void CDlgPathRoute::SetViewCell(std::uint16_t x, std::uint16_t y) {
    if (m_pView) m_pView->Geometry().SetCurrentCell(static_cast<short>(x), static_cast<short>(y));
}

void CDlgPathRoute::OnCreate() {
    EnableTypeButtons(true);
    const bool changing = m_Logic.Open();
    m_strName = m_Logic.Path().m_strName;
    m_pName->setText(ToQString(m_strName));
    // Neither button set while the path has no type.
    m_pGround->setAutoExclusive(false);
    m_pSea->setAutoExclusive(false);
    m_pGround->setChecked(m_Logic.GetRouteType() == 0);
    m_pSea->setChecked(m_Logic.GetRouteType() == 1);
    m_pGround->setAutoExclusive(true);
    m_pSea->setAutoExclusive(true);
    if (changing) {
        EnableTypeButtons(false);
        SetViewCell(m_Logic.Path().m_nFinishX, m_Logic.Path().m_nFinishY);
    }
    if (m_pView) {
        // The view now points into this window's own m_Logic, so OnDestroy has to clear the
        // pointer again.
        m_pView->State().m_pSelected = &m_Logic.Path();
        m_pView->InvalidateTactic();
    }
}

void CDlgPathRoute::TakeValues() {
    std::string text8;
    if (FromQString(m_pName->text(), text8)) m_strName = text8.substr(0, CDlgPathRouteLogic::kMaxNameLength);
    if (m_pGround->isChecked()) m_Logic.SetRouteType(0);
    if (m_pSea->isChecked()) m_Logic.SetRouteType(1);
}

void CDlgPathRoute::AddPoint() {
    switch (m_Logic.AddPoint(m_nClickX, m_nClickY, m_bStepBack != 0)) {
        case CDlgPathRouteLogic::Step::NeedType:
            platform::ShowMessage("Select route type");
            return;
        case CDlgPathRouteLogic::Step::TooLong:
            platform::ShowMessage("Route is too long.");
            return;
        case CDlgPathRouteLogic::Step::Ignored:
            return;
        case CDlgPathRouteLogic::Step::Changed:
            break;
    }
    // The cell was checked against the move cost of this type, so the type is fixed from the first
    // one on.
    EnableTypeButtons(false);
    // Once the start is stepped back too, there is no cell to move the view to.
    if (m_bStepBack && m_Logic.IsStartSet()) SetViewCell(m_Logic.Path().m_nWalkX, m_Logic.Path().m_nWalkY);
    if (m_pView) m_pView->InvalidateTactic();
}

void CDlgPathRoute::SavePath() {
    TakeValues();
    const CDlgPathRouteLogic::Save result = m_Logic.SavePath(m_strName);
    if (result == CDlgPathRouteLogic::Save::WrongFinish) {
        platform::ShowMessage("Wrong route finish point.");
        return;
    }
    // Save::Empty writes nothing and still closes the window.
    if (result == CDlgPathRouteLogic::Save::Saved)
        if (CGameModel* model = TheModel()) model->WriteRoutes();
    SendUserMessage(m_pOwner, UWM_ROUTE_REFRESHLIST);
    DestroyWindow();
}

void CDlgPathRoute::Cancel() {
    if (!IsOpen()) return;
    m_Logic.TakeOffMap();
    SendUserMessage(m_pOwner, UWM_ROUTE_REFRESHLIST);
    DestroyWindow();
}

void CDlgPathRoute::OnDestroy() {
    // Does nothing after Cancel or a stored save, which have taken the path off already; needed
    // when the owner closes the window directly.
    m_Logic.TakeOffMap();
    if (m_pView) {
        m_pView->State().m_pSelected = nullptr;
        // Posted after Cancel as well, so it tells of the closing and not of a stored route.
        PostUserMessage(m_pView, UWM_PATH_SAVE);
        m_pView->InvalidateTactic();
    }
}
