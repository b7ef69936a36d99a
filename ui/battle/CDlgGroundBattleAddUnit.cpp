/*
 * Builds the unit type editor's widgets and carries values between them and m_Form, which holds
 * the state. An edit goes into the form, the form recomputes its preview, and WriteControls copies
 * the figures, item rows and experience back to the screen. The name and item combos mirror the
 * form's lists row by row, so a row number means the same in both. They are empty until DoModal
 * has called OnInitDialog.
 */
#include "ui/battle/CDlgGroundBattleAddUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/ModalRun.h"
#include "ui/QtText.h"

CDlgGroundBattleAddUnit::CDlgGroundBattleAddUnit(CGameModel& model, QWidget* parent)
    : QDialog(parent), m_Form(model) {
    setWindowTitle("  Add unit for simulation");
    auto* group = new QGroupBox("Unit type", this);
    auto* grid = new QGridLayout(group);
    m_pName = new QComboBox(group);
    m_pName->setObjectName("name");
    m_pName->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as a row, which would put the combo out of
    // step with m_Form.Names().
    m_pName->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(new QLabel("Name", group), 0, 0);
    grid->addWidget(m_pName, 0, 1, 1, 3);
    m_pPeople = new QSpinBox(group);
    m_pPeople->setObjectName("people");
    m_pPeople->setRange(0, CGroundBattleAddUnitForm::kMaxPeople);
    // Stepping up from 10000 goes to 0, and down from 0 to 10000.
    m_pPeople->setWrapping(true);
    grid->addWidget(new QLabel("People", group), 1, 0);
    grid->addWidget(m_pPeople, 1, 1);
    auto value = [group, grid](const char* label, const char* name, int row, int column) {
        auto* field = new QLabel(group);
        field->setObjectName(name);
        grid->addWidget(new QLabel(label, group), row, column);
        grid->addWidget(field, row, column + 1);
        return field;
    };
    m_pAttack = value("Attack", "attack", 2, 0);
    m_pRange = value("Range", "range", 3, 0);
    m_pAmmo = value("Ammo", "ammo", 4, 0);
    m_pDefence = value("Defence", "defence", 2, 2);
    m_pSpeed = value("Speed", "speed", 3, 2);
    const char* const itemNames[3] = {"weapon", "armor", "equipment"};
    for (int item = 0; item < 3; ++item) {
        m_pItems[item] = new QComboBox(group);
        m_pItems[item]->setObjectName(itemNames[item]);
        grid->addWidget(m_pItems[item], 5 + item, 0, 1, 4);
        // activated reports the user's choices and not setCurrentIndex, so WriteControls cannot
        // start this handler again. item is captured by value because the loop variable is gone
        // when the handler runs.
        connect(m_pItems[item], &QComboBox::activated, this, [this, item](int index) {
            m_Form.SelectItem(CGroundBattleAddUnitForm::Item(item), index);
            WriteControls();
        });
    }
    auto* save = new QPushButton("Save", group);
    save->setObjectName("save");
    auto* remove = new QPushButton("Delete", group);
    remove->setObjectName("delete");
    grid->addWidget(save, 8, 0, 1, 2);
    grid->addWidget(remove, 8, 2, 1, 2);
    connect(save, &QPushButton::clicked, this, &CDlgGroundBattleAddUnit::OnSave);
    connect(remove, &QPushButton::clicked, this, &CDlgGroundBattleAddUnit::OnDelete);

    m_pExperience = new QComboBox(this);
    m_pExperience->setObjectName("experience");
    for (const char* name : CGroundBattleAddUnitForm::kExperienceNames) m_pExperience->addItem(name);
    auto* add = new QPushButton("Add unit", this);
    add->setObjectName("addUnit");
    connect(add, &QPushButton::clicked, this, &CDlgGroundBattleAddUnit::OnAddUnit);
    // Without this, Enter in the name field or the spin box would press a button, as a QDialog
    // does with auto-default buttons.
    for (QPushButton* b : {save, remove, add}) b->setAutoDefault(false);

    connect(m_pName, &QComboBox::activated, this, [this](int index) {
        m_Form.SelectName(index);
        WriteControls();
    });
    connect(m_pName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        std::string name;
        // Text that does not convert leaves the form's last name in place.
        if (FromQString(text, name)) m_Form.EditName(name);
    });
    connect(m_pPeople, &QSpinBox::valueChanged, this, [this](int people) {
        if (people == m_Form.WorkingType().m_nPeople) return;
        m_Form.SetPeople(people);
        WriteControls();
    });
    connect(m_pExperience, &QComboBox::activated, this, [this](int index) {
        m_Form.SelectExperience(index);
        WriteControls();
    });

    auto* experience = new QHBoxLayout;
    experience->addWidget(new QLabel("Experience", this));
    experience->addWidget(m_pExperience);
    experience->addWidget(add);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(experience);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CDlgGroundBattleAddUnit::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgGroundBattleAddUnit::OnInitDialog() {
    m_Form.Init();
    for (int item = 0; item < 3; ++item) {
        const QSignalBlocker block(m_pItems[item]);
        m_pItems[item]->clear();
        for (const auto& entry : m_Form.Items(CGroundBattleAddUnitForm::Item(item)))
            m_pItems[item]->addItem(ToQString(entry.m_strLabel));
    }
    FillNameCombo();
    WriteControls();
}

// setCurrentIndex puts the row's label into the edit field, so the form's name is written after
// it. The two differ when a name was typed and Delete returned early, since the list still carries
// the old label.
void CDlgGroundBattleAddUnit::FillNameCombo() {
    const QSignalBlocker block(m_pName);
    m_pName->clear();
    for (const auto& entry : m_Form.Names()) m_pName->addItem(ToQString(entry.m_strLabel));
    m_pName->setCurrentIndex(m_Form.NameIndex());
    m_pName->setEditText(ToQString(m_Form.WorkingType().m_strName));
}

// The name field is left out here, so a half-typed name survives a change of people, items or
// experience.
void CDlgGroundBattleAddUnit::WriteControls() {
    const auto& preview = m_Form.GetPreview();
    m_pAttack->setText(QString::number(preview.m_nAttack));
    m_pDefence->setText(QString::number(preview.m_nDefence));
    m_pAmmo->setText(QString::number(preview.m_nAmmo));
    m_pRange->setText(QString::number(preview.m_nRange));
    m_pSpeed->setText(QString::number(preview.m_nSpeed));
    {
        const QSignalBlocker block(m_pPeople);
        m_pPeople->setValue(preview.m_nPeople);
    }
    for (int item = 0; item < 3; ++item) {
        const QSignalBlocker block(m_pItems[item]);
        m_pItems[item]->setCurrentIndex(m_Form.ItemIndex(CGroundBattleAddUnitForm::Item(item)));
    }
    const QSignalBlocker block(m_pExperience);
    m_pExperience->setCurrentIndex(m_Form.ExperienceIndex());
}

// Takes the spin box's number before saving, so the type gets the people shown. Save rebuilds the
// form's name list, and the combo has to be refilled before its row numbers are used again.
void CDlgGroundBattleAddUnit::OnSave() {
    m_Form.SetPeople(m_pPeople->value());
    m_Form.Save();
    FillNameCombo();
    WriteControls();
}

void CDlgGroundBattleAddUnit::OnDelete() {
    // The entry shown in the field counts only when it is one of the list's.
    int index = m_pName->currentIndex();
    // Typing does not move currentIndex: with "Guard" selected and "Guards" typed, the texts
    // differ, index becomes -1 and the form asks for a selection instead of deleting "Guard".
    if (index >= 0 && m_pName->itemText(index) != m_pName->currentText()) index = -1;
    m_Form.Delete(index);
    FillNameCombo();
    WriteControls();
}

// After accept the caller reads the type and experience from Form(), so the dialog object must
// still exist then.
void CDlgGroundBattleAddUnit::OnAddUnit() {
    m_Form.SetPeople(m_pPeople->value());
    if (m_Form.CanAdd()) accept();
}
