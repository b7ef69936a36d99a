/*
 * Runs the form that starts one building in the current city. CBuildPageLogic holds the chosen
 * type, name, people, build time and costs, and the widgets only mirror it. Fill reloads the logic
 * from the model and rebuilds the material list and the type box; an edit goes to the logic first,
 * and UpdateControls then writes the result back into the widgets. OnBuild checks the name, lets
 * the logic judge the order, runs the command, tells the sheet and fills again. The pictures and
 * icons are painted by the page itself, at points scaled in OnInitDialog.
 */
#include "ui/city/CCityPropertyPageBuild.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "orders/OrderLine.h"
#include "orders/commands/CCommandCityStartBuild.h"
#include "orders/forms/CDlgNewNameLogic.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPainter.h"
#include "ui/city/CCityPropertySheet.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/controls/CUpDown.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"

namespace {

// The caption is the page's own unless one is passed; OnSelchangeType passes an empty one for its
// money message.
void Warn(const char* text, const std::string& caption = CBuildPageLogic::kCaption) {
    platform::ShowMessage(text, caption, platform::MbButtons::Ok, platform::MbIcon::Warning);
}

}  // namespace

// No widget is made here. The pointers stay null until OnInitDialog has run, which is why Fill and
// UpdateControls test m_pMaterials before anything else.
CCityPropertyPageBuild::CCityPropertyPageBuild()
    : CCityPropertyPage("Build Building"), m_pPainter(std::make_unique<CCityPainter>(this)) {}

// Defaulted here and not in the header, because deleting through the unique_ptr needs the full
// CCityPainter type, which the header only declares.
CCityPropertyPageBuild::~CCityPropertyPageBuild() = default;

void CCityPropertyPageBuild::OnInitDialog() {
    const CDialogUnits u(*this);
    auto rect = [&u](int x, int y, int w, int h) { return u.Rect(x, y, w, h); };
    // Pixels per template unit, for things painted rather than laid out as widgets. If the 385
    // units come to 770 pixels and the 210 to 420, both factors are 2 and point(19, 31) lands at
    // (38, 62); fractions are cut off.
    const double sx = u.ToPixelsX(385) / 385.0, sy = u.ToPixelsY(210) / 210.0;
    auto point = [sx, sy](int x, int y) { return CityPoint{static_cast<int>(x * sx), static_cast<int>(y * sy)}; };
    m_Points = {point(19, 31), point(62, 102), point(146, 117), point(146, 132), point(62, 132)};

    auto label = [this, &rect](const char* text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        // One unit lower than asked and 9 high, so a label ends level with its value box: "Max
        // People" at 50 covers 51 to 60, and its box at 49, 11 high, ends at 60 too.
        l->setGeometry(rect(x, y + 1, w, 9));
        return l;
    };
    auto value = [this, &rect](int id, int x, int y, int w) {
        auto* v = new QLabel(this);
        v->setObjectName(QString::number(id));
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setGeometry(rect(x, y, w, 11));
        return v;
    };
    label("Building Type", 19, 8, 52);
    m_pTypes = new QComboBox(this);
    m_pTypes->setObjectName("1083");
    m_pTypes->setGeometry(rect(75, 6, 150, 12));
    label("Name", 75, 34, 30);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("1089");
    m_pName->setMaxLength(int(orders::kMaxNameLength));
    m_pName->setGeometry(rect(110, 32, 115, 12));
    label("Max People", 75, 50, 50);
    m_pMaxPeople = value(1126, 130, 49, 40);
    label("People", 75, 66, 50);
    m_pPeople = new QLineEdit(this);
    m_pPeople->setObjectName("1088");
    // Nine digits at most keeps the number at or below 999999999, so toInt in OnPeopleEdited
    // cannot overflow. Empty text is allowed while typing and reads as 0.
    m_pPeople->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), m_pPeople));
    m_pPeople->setGeometry(rect(130, 64, 40, 12));
    label("Build Time", 75, 82, 50);
    m_pBuildTime = new CUpDown(this);
    m_pBuildTime->setObjectName("1244");
    m_pBuildTime->SetDigitsOnly(true);
    m_pBuildTime->SetWrap(true);
    m_pBuildTime->setGeometry(rect(130, 80, 40, 12));
    label("Productivity", 78, 102, 50);
    m_pProductivity = value(1213, 130, 101, 40);
    label("Cost Build", 162, 117, 40);
    m_pBuildCost = value(1122, 205, 116, 30);
    label("Cost Money", 162, 132, 40);
    m_pMoneyCost = value(1125, 205, 131, 25);
    label("Maintenance", 78, 132, 50);
    // Ends before the money-cost icon beside it.
    m_pMaintenance = value(1219, 130, 131, 15);
    label("Materials", 19, 150, 40);
    m_pMaterial = value(1123, 62, 149, 80);
    label("Quantity", 162, 150, 40);
    m_pQuantity = value(1124, 205, 149, 25);
    m_pBuild = new QPushButton("Build", this);
    m_pBuild->setObjectName("1131");
    m_pBuild->setGeometry(rect(19, 175, 50, 14));
    m_pInfo = new QPushButton("Info", this);
    m_pInfo->setObjectName("1132");
    m_pInfo->setGeometry(rect(75, 175, 50, 14));
    m_pMaterials = new CListCtrlColumns(this);
    m_pMaterials->setObjectName("1051");
    m_pMaterials->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pMaterials->setGeometry(rect(236, 6, 143, 198));

    // activated comes only from a choice by the user, so setting the index in Fill does not start
    // a selection.
    connect(m_pTypes, &QComboBox::activated, this, [this](int index) { OnSelchangeType(index); });
    // textEdited is not sent for setText, so the write-back in UpdateControls does not call this
    // handler again.
    connect(m_pPeople, &QLineEdit::textEdited, this, [this] { OnPeopleEdited(false); });
    connect(m_pPeople, &QLineEdit::editingFinished, this, [this] { OnPeopleEdited(true); });
    connect(m_pBuildTime, &CUpDown::Edited, this, [this] { OnBuildTimeEdited(false); });
    connect(m_pBuildTime, &CUpDown::editingFinished, this, [this] { OnBuildTimeEdited(true); });
    connect(m_pBuildTime, &CUpDown::Stepped, this, [this](int pos, int) {
        m_Logic.OnStep(pos);
        UpdateControls();
    });
    connect(m_pBuild, &QPushButton::clicked, this, [this] { OnBuild(); });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
}

void CCityPropertyPageBuild::OnSetActive() {
    Fill();
}

void CCityPropertyPageBuild::Fill() {
    if (!m_pMaterials) return;
    const CGameModel* model = TheModel();
    m_pMaterials->SetColumnsText(CBuildPageLogic::kColumns);
    int row = 0;
    for (const BuildMaterialRow& m : CBuildPageLogic::Materials(model, m_pCity)) {
        m_pMaterials->AddItem(row, 0, ToQString(m.name));
        m_pMaterials->AddItem(row, 1, ToQString(m.inCity));
        m_pMaterials->AddItem(row, 2, ToQString(m.minerals));
        m_pMaterials->AddItem(row, 3, ToQString(m.productivity));
        ++row;
    }
    // Must come before the type box is filled: both its entries and the code to select are read
    // from the logic.
    m_Logic.Fill(model, m_pCity);
    {
        // Clearing and adding items moves the box's current index; the blocker keeps these passing
        // states from being signalled.
        const QSignalBlocker quiet(m_pTypes);
        m_pTypes->clear();
        for (const BuildTypeEntry& entry : m_Logic.m_Types) m_pTypes->addItem(ToQString(entry.label), ToQString(entry.code));
        // The selection is found by the code kept as item data, not by the label. Without a match
        // findData gives -1, which leaves the box with nothing selected.
        m_pTypes->setCurrentIndex(m_pTypes->findData(ToQString(m_Logic.m_strType)));
    }
    UpdateControls();
    // Queued so that the fill ends before a message box opens. With the page as context object,
    // the call is dropped if the page is destroyed first.
    if (m_Logic.m_bNothingBuildable) QMetaObject::invokeMethod(this, [this] { NoticeLimit(); }, Qt::QueuedConnection);
}

void CCityPropertyPageBuild::NoticeLimit() {
    // The state is tested again because time has passed since the fill. Two fills may queue two
    // calls: the first clears the flag before showing its box, and the second then returns here.
    if (!m_Logic.m_bNothingBuildable || !m_Logic.m_strType.empty()) return;
    m_Logic.m_bNothingBuildable = false;
    Warn("A limit of construction of new buildings in this city closed.");
}

void CCityPropertyPageBuild::UpdateControls() {
    if (!m_pMaterials) return;
    const CBuildPageLogic& l = m_Logic;
    m_pBuildCost->setText(ToQString(l.m_strBuildCost));
    m_pMoneyCost->setText(QString::number(l.m_nMoneyCost));
    m_pMaxPeople->setText(QString::number(l.m_nMaxPeople));
    m_pProductivity->setText(QString::number(l.m_nProductivity));
    m_pQuantity->setText(QString::number(l.m_nMaterialQuantity));
    m_pMaterial->setText(ToQString(l.m_strMaterial));
    m_pMaintenance->setText(QString::number(l.m_nMaintenance));
    // Written only when different, because setText moves the cursor to the end, which would
    // disturb someone typing in the middle of the name.
    if (m_pName->text() != ToQString(l.m_strName)) m_pName->setText(ToQString(l.m_strName));
    m_pPeople->setText(QString::number(l.m_nPeople));
    const bool enabled = l.Enabled();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTypes, m_pName, m_pPeople, m_pBuildTime, m_pBuild, m_pInfo})
        w->setEnabled(enabled);
    // A build cost of 12 allows times from 1 to 12. The range is set ahead of the position, so the
    // value meets the limits of the current type.
    if (enabled) m_pBuildTime->SetRange(1, l.m_nBuildCost);
    m_pBuildTime->SetPos(l.m_nBuildTime);
    m_pBuildTime->SetText(QString::number(l.m_nBuildTime));
}

void CCityPropertyPageBuild::ReadName() {
    std::string name;
    // If the text cannot be converted, the logic keeps its earlier name, and the next
    // UpdateControls puts that name back in the box.
    if (FromQString(m_pName->text(), name)) m_Logic.m_strName = name;
}

// The name is read first because UpdateControls writes the logic's name into the box, and typed
// text not yet stored would be lost. finished is false for a change while typing and true once
// Return is pressed or the focus leaves.
void CCityPropertyPageBuild::OnPeopleEdited(bool finished) {
    if (!m_pCity) return;
    ReadName();
    m_Logic.OnPeopleTyped(m_pPeople->text().toInt(), m_pCity->GetFreePeople(), finished);
    UpdateControls();
}

void CCityPropertyPageBuild::OnBuildTimeEdited(bool finished) {
    ReadName();
    // Text that is not a number, empty text included, reaches the logic as 0.
    m_Logic.OnBuildTimeTyped(m_pBuildTime->Text().toInt(), finished);
    UpdateControls();
}

void CCityPropertyPageBuild::OnSelchangeType(int index) {
    if (index < 0 || !m_pCity) return;
    std::string code;
    FromQString(m_pTypes->itemData(index).toString(), code);
    const std::vector<std::string> warnings = m_Logic.SelectType(TheModel(), m_pCity, code);
    // The money message is recognised by its exact text, so its wording here and in the logic must
    // change together.
    for (const std::string& warning : warnings)
        Warn(warning.c_str(), warning == "Not enough money to start construction." ? std::string() : CBuildPageLogic::kCaption);
    UpdateControls();
    // The chosen type's picture is painted by the page, so changing the widgets alone would not
    // renew it.
    update();
}

void CCityPropertyPageBuild::OnBuild() {
    if (!m_pCity) return;
    ReadName();
    std::string name;
    // Converted a second time to learn whether it worked: ReadName hides a failure by keeping the
    // old name, while CheckTypedName is given nullopt for it.
    const bool encoded = FromQString(m_pName->text(), name);
    if (!CheckTypedName(encoded ? std::optional<std::string>(name) : std::nullopt, orders::kMaxNameLength,
                        CBuildPageLogic::kCaption))
        return;
    const CGameModel* model = TheModel();
    const CBuildPageLogic::Check check = m_Logic.CheckBuild(model, m_pCity);
    // Only Build, or AskCapital answered with Yes, goes on to the command. Other results show
    // their text and leave the form as it is.
    switch (check) {
        case CBuildPageLogic::Check::Build:
            break;
        case CBuildPageLogic::Check::AskCapital:
            if (platform::ShowMessage(CBuildPageLogic::CheckText(check), CBuildPageLogic::kCaption,
                                      platform::MbButtons::YesNo, platform::MbIcon::Question) != platform::MbAnswer::Yes)
                return;
            break;
        default:
            Warn(CBuildPageLogic::CheckText(check));
            return;
    }
    CGameBuildingType* type = model ? model->GetBuildingType(m_Logic.m_strType) : nullptr;
    if (!type) return;
    std::string buildingId;
    {
        CCommandCityStartBuild command(m_pCity);
        command.SetParams(type, m_Logic.m_nPeople, name);
        command.StartCommand();
        // Copied out because the command is destroyed at the end of this block, and the id is
        // needed afterwards to look the building up.
        buildingId = command.m_strBuildingId;
    }
    // The message carries the first byte of the type's code, or 0 for an empty code. Going through
    // unsigned char keeps it in 0 to 255: "A" sends 65.
    const signed char letter = static_cast<signed char>(type->m_strCode.empty() ? 0 : type->m_strCode[0]);
    SendUserMessage(Sheet(), UWM_CITY_BUILDINGCHANGED, static_cast<unsigned char>(letter));
    // Said only of a building that is there now.
    const bool started = !buildingId.empty() && model->GetBuilding(buildingId);
    Warn(started ? "Construction of building started." : "Construction of building not started.");
    Fill();
    // Only the 48 x 36 picture needs a repaint request; the widgets redraw themselves when Fill
    // changes them.
    update(QRect(m_Points[0].x, m_Points[0].y, 48, 36));
}

void CCityPropertyPageBuild::OnInfo() {
    const CGameModel* model = TheModel();
    const int index = m_pTypes->currentIndex();
    if (index < 0 || !model) return;
    std::string code;
    FromQString(m_pTypes->itemData(index).toString(), code);
    CGameBuildingType* type = model->GetBuildingType(code);
    if (!type) return;
    RunTypeInfoDialog({type->IsWonder() ? InfoDialogKind::Wonders : InfoDialogKind::Building, "  City Building Type - ", type},
                      this);
}

void CCityPropertyPageBuild::paintEvent(QPaintEvent* event) {
    CityDrawing d;
    d.Icon(0, m_Points[1].x, m_Points[1].y);
    d.Icon(56, m_Points[2].x, m_Points[2].y);
    d.Icon(14, m_Points[3].x, m_Points[3].y);
    d.Icon(14, m_Points[4].x, m_Points[4].y);
    d.Picture("sys9", 0, 288, 48, 36, m_Points[0].x, m_Points[0].y, false);
    // The type's own bitmap is added after the empty frame at the same point. Without a selected
    // type or a bitmap, only the frame remains.
    if (const CGameBuildingType* type = m_Logic.SelectedType(TheModel()); type && type->m_pBitBuf) {
        CityPicture picture{"", 0, 0, 48, 36, m_Points[0].x, m_Points[0].y, true};
        picture.bitmap = type->m_pBitBuf;
        d.pictures.push_back(picture);
    }
    m_pPainter->Paint(event, d);
}
