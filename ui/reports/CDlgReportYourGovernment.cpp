/*
 * Shows the player's own government and lets the player edit the legend of the race. DoModal fills
 * the texts once through OnInitDialog, which ends in OnRefresh; OnRefresh also runs alone on
 * UWM_REFRESH and remakes the spending list, the totals and the three money labels. m_RowUnits
 * links each list row to a unit id, which a right-click uses to open the popup of a spy. The
 * government is looked up by id at each use rather than kept as a pointer.
 */
#include "ui/reports/CDlgReportYourGovernment.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/events/CNoteFile.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/city/CCityPainter.h"
#include "ui/controls/CListCtrlColumns.h"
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

CDlgReportYourGovernment::CDlgReportYourGovernment(QWidget* parent)
    : QDialog(parent), m_pPainter(std::make_unique<CCityPainter>(this)) {
    setWindowTitle("  Your government");
    const CDialogUnits u(*this);
    setFixedSize(u.ToPixelsX(330), u.ToPixelsY(250));
    using Figures = CGovernmentFigures;
    // Left: the banner with the capital under it, then the turn's totals.
    u.Place(new QGroupBox("Banner", this), 7, 7, 95, 90);
    m_Banner = u.ToPixels(20, 18);
    m_pCapital = u.Label(this, "", 12, 84, 85, "capital");
    const Figures::Figure left[] = {Figures::POPULATION, Figures::CITIES,  Figures::CITIES_MONEY,
                                    Figures::UNITS,      Figures::SHIPS,   Figures::SPIES,
                                    Figures::CARAVANS,   Figures::SCIENCE_LEVEL};
    // Each figure takes 10 units: the first is at 117, Cities Money, the third, at 137 and Science
    // Level, the eighth, at 187. The icons placed at x = 56 further down repeat these y values, so
    // a change of the order or the step has to move them too.
    int y = 117;
    for (const Figures::Figure figure : left) {
        m_Figures.Place(this, u, figure, 7, y, 48, 72, 36, 10);
        y += 10;
    }
    // Right: the treasury of the turn, the nation, this turn's spending and the coming turn's money.
    m_Figures.Place(this, u, Figures::GOVERNMENT_MONEY, 110, 12, 70, 198, 40, 10);
    auto text = [&](const char* title, const char* name, int y) {
        u.Label(this, title, 110, y, 38);
        return u.Label(this, "", 150, y, 100, name);
    };
    m_pNation = text("Nation", "nation", 26);
    m_pLeader = text("Leader", "leader", 36);
    m_pLevel = text("Level", "level", 46);
    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("spending");
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    u.Place(m_pList, 110, 58, 213, 76);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this] { OnRclickList(); });
    // Titles of one line each, so that the two of the first figure stay apart.
    u.Label(this, "Goverment Money", 110, 140, 70, nullptr, 8);
    u.Label(this, "without overhead", 110, 148, 70, nullptr, 8);
    m_pAvailable = u.Label(this, "", 198, 140, 50, "withoutOverhead");
    u.Label(this, "Money Income", 110, 157, 70, nullptr, 8);
    m_pIncome = u.Label(this, "", 198, 157, 50, "moneyIncome");
    u.Label(this, "Turn money balance", 110, 174, 70);
    m_pBalance = u.Label(this, "", 198, 174, 50, "turnBalance");
    // The money icons in turn: treasury, Cities Money, money without overhead, income and balance.
    // Each y is that of the line it marks.
    for (const QPoint& at : {QPoint(182, 12), QPoint(56, 137), QPoint(182, 140), QPoint(182, 157), QPoint(182, 174)})
        Figures::Icon(m_Icons, u, Figures::kMoneyIcon, at.x(), at.y());
    Figures::Icon(m_Icons, u, Figures::kScienceIcon, 56, 187);
    u.Label(this, "Legend of your race", 110, 190, 100);
    m_pLegend = new QPlainTextEdit(this);
    m_pLegend->setObjectName("legend");
    u.Place(m_pLegend, 110, 200, 213, 26);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    u.Place(ok, 219, 230, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CDlgReportYourGovernment::OnOK);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    u.Place(cancel, 273, 230, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgReportYourGovernment::~CDlgReportYourGovernment() = default;

int CDlgReportYourGovernment::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

CGameGovernment* CDlgReportYourGovernment::Government() const {
    CGameModel* model = TheModel();
    return model ? model->GetGovernment(m_strGovernmentId) : nullptr;
}

void CDlgReportYourGovernment::OnInitDialog() {
    // The id is set first because Government(), the legend and the banner all go by it.
    m_strGovernmentId = GetIDPlayer();
    CGameModel* model = TheModel();
    CGameGovernment* own = Government();
    if (own) {
        m_pNation->setText(ToQString(own->m_strName));
        m_pLeader->setText(ToQString(own->m_strLeader));
        m_pLevel->setText(ToQString(own->GetRulerTitle()));
        // A non-null own proves that there is a model, so model needs no test of its own here.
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
        // The number of ids stored so far is the next row's number, so m_RowUnits[row] belongs to
        // that list row as long as both grow together.
        const int row = int(m_RowUnits.size());
        m_pList->AddItem(row, 0, ToQString(item.m_strItem));
        m_pList->AddItem(row, 1, ToQString(item.m_strMoney));
        m_RowUnits.push_back(item.m_strUnitId);
    }
    // Without totals from summary.dat the figures keep their earlier text, which is "-" before the
    // first success.
    if (auto totals = GovernmentSpending::Totals(Reg().m_strTurnDir / "summary.dat")) m_Figures.Set(*totals);
    // The recalculation comes before the three labels are set, since they read m_nAvailableMoney
    // and m_nCityIncome straight from the government.
    model->RecalcGovernment(own);
    m_pAvailable->setText(QString::number(own->m_nAvailableMoney));
    m_pIncome->setText(QString::number(own->m_nCityIncome));
    // The cast makes the sum 64-bit: 2,000,000,000 + 500,000,000 gives 2,500,000,000, which a
    // 32-bit int could not hold.
    m_pBalance->setText(QString::number(std::int64_t{own->m_nAvailableMoney} + own->m_nCityIncome));
}

void CDlgReportYourGovernment::OnRclickList() {
    const int focused = m_pList->GetFocusedItem();
    CGameModel* model = TheModel();
    if (focused < 0 || focused >= int(m_RowUnits.size()) || !model) return;
    CGameUnit* unit = model->GetUnit(m_RowUnits[focused]);
    // A row whose id finds no unit is taken as out of date, and the whole list is remade.
    if (!unit) {
        OnRefresh();
        return;
    }
    // Only a unit that is ready and is a spy has a popup here; a right-click on another unit's row
    // does nothing.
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
    m_pPainter->Paint(event, m_Icons);
    // This painter is made after Paint has returned, because Qt allows one active painter on a
    // widget at a time.
    QPainter painter(this);
    CGovernmentFigures::DrawBanner(painter, m_Banner, m_strGovernmentId);
}
