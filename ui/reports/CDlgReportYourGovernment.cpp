#include "ui/reports/CDlgReportYourGovernment.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/events/CNoteFile.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/controls/CListCtrlColumns.h"
#include "ui/reports/CGovernmentFigures.h"
#include "ui/reports/GovernmentSpending.h"
#include "ui/reports/NoteEdit.h"
#include "ui/reports/ReportPopups.h"

namespace {

// "Item,120;Money,80"
constexpr unsigned kSpendingColumns = 61568;

std::filesystem::path LegendFile() {
    return Reg().m_strGameDir / "legend.dat";
}

}  // namespace

CDlgReportYourGovernment::CDlgReportYourGovernment(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Your government");
    m_pBanner = new QWidget(this);
    m_pBanner->setFixedSize(80, 80);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    m_pNation = label("nation");
    m_pLeader = label("leader");
    m_pLevel = label("level");
    m_pCapital = label("capital");
    m_pAvailable = label("withoutOverhead");
    m_pIncome = label("moneyIncome");
    m_pBalance = label("turnBalance");
    m_pFigures = new CGovernmentFigures(this);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("spending");
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this] { OnRclickList(); });
    m_pLegend = new QPlainTextEdit(this);
    m_pLegend->setObjectName("legend");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &CDlgReportYourGovernment::OnOK);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* banner = new QGroupBox("Banner", this);
    auto* bannerLayout = new QVBoxLayout(banner);
    bannerLayout->addWidget(m_pBanner);
    bannerLayout->addWidget(m_pCapital);
    auto* left = new QVBoxLayout;
    left->addWidget(banner);
    left->addWidget(m_pFigures);
    auto* texts = new QFormLayout;
    texts->addRow("Nation", m_pNation);
    texts->addRow("Leader", m_pLeader);
    texts->addRow("Level", m_pLevel);
    texts->addRow("Goverment Money without overhead", m_pAvailable);
    texts->addRow("Money Income", m_pIncome);
    texts->addRow("Turn money balance", m_pBalance);
    auto* right = new QVBoxLayout;
    right->addLayout(texts);
    right->addWidget(m_pList, 1);
    right->addWidget(new QLabel("Legend of your race", this));
    right->addWidget(m_pLegend);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

int CDlgReportYourGovernment::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

CGameGovernment* CDlgReportYourGovernment::Government() const {
    CGameModel* model = TheModel();
    return model ? model->GetGovernment(m_strGovernmentId) : nullptr;
}

void CDlgReportYourGovernment::OnInitDialog() {
    m_strGovernmentId = GetIDPlayer();
    CGameModel* model = TheModel();
    CGameGovernment* own = Government();
    if (own) {
        m_pNation->setText(ToQString(own->m_strName));
        m_pLeader->setText(ToQString(own->m_strLeader));
        m_pLevel->setText(ToQString(own->GetRulerTitle()));
        const CGameCity* capital = model->GetCity(own->m_strCapitalId);
        m_pCapital->setText(capital ? ToQString(capital->m_strName) : QString("You havn't capital"));
    }
    NoteEdit::Show(m_pLegend, CNoteFile(LegendFile()).ReadNote(m_strGovernmentId));
    NoteEdit::Limit(m_pLegend);
    OnRefresh();
}

void CDlgReportYourGovernment::OnRefresh() {
    m_pList->ClearList();
    m_pList->SetColumns(kSpendingColumns);
    CGameModel* model = TheModel();
    CGameGovernment* own = Government();
    if (!model || !own) return;
    m_RowUnits.clear();
    for (const GovernmentSpending::Row& item : GovernmentSpending::Rows(*model, *own)) {
        const int row = int(m_RowUnits.size());
        m_pList->AddItem(row, 0, ToQString(item.m_strItem));
        m_pList->AddItem(row, 1, ToQString(item.m_strMoney));
        m_RowUnits.push_back(item.m_strUnitId);
    }
    if (auto totals = GovernmentSpending::Totals(Reg().m_strTurnDir / "summary.dat")) m_pFigures->Set(*totals);
    model->RecalcGovernment(own);
    m_pAvailable->setText(QString::number(own->m_nAvailableMoney));
    m_pIncome->setText(QString::number(own->m_nCityIncome));
    m_pBalance->setText(QString::number(std::int64_t{own->m_nAvailableMoney} + own->m_nCityIncome));
}

void CDlgReportYourGovernment::OnRclickList() {
    const int focused = m_pList->GetFocusedItem();
    CGameModel* model = TheModel();
    if (focused < 0 || focused >= int(m_RowUnits.size()) || !model) return;
    CGameUnit* unit = model->GetUnit(m_RowUnits[focused]);
    if (!unit) {
        OnRefresh();
        return;
    }
    if (unit->m_bReady && unit->IsSpy()) ReportPopups::Security(unit, this);
}

void CDlgReportYourGovernment::OnOK() {
    std::string legend;
    // An emptied legend is not stored: the earlier one stays.
    if (NoteEdit::Read(m_pLegend, legend) && !legend.empty()) CNoteFile(LegendFile()).WriteNote(legend, m_strGovernmentId);
    accept();
}

bool CDlgReportYourGovernment::event(QEvent* e) {
    if (IsUserMessage(e, UWM_REFRESH)) {
        OnRefresh();
        return true;
    }
    return QDialog::event(e);
}

void CDlgReportYourGovernment::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    CGovernmentFigures::DrawBanner(painter, m_pBanner->mapTo(this, QPoint(0, 0)), m_strGovernmentId);
}
