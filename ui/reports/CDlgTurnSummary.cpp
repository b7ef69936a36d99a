/*
 * Shows the texts read from summary.dat in a read-only modal dialog. DoModal first has
 * OnInitDialog read m_Texts and build the labels from them, then queues a notice if the credit is
 * negative, and last enters the modal loop. The banner is painted by the dialog itself at the
 * place of an empty child widget.
 */
#include "ui/reports/CDlgTurnSummary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/reports/CGovernmentFigures.h"

CDlgTurnSummary::CDlgTurnSummary(QWidget* parent) : QDialog(parent) {
    setWindowTitle("  Turn Summary");
    // This widget draws nothing; it keeps 80 by 80 pixels free in the layout, the size DrawBanner
    // paints, and tells paintEvent where they are.
    m_pBanner = new QWidget(this);
    m_pBanner->setFixedSize(80, 80);
}

int CDlgTurnSummary::DoModal() {
    // The order counts: m_bNegativeCredit is known only after OnInitDialog has read the texts.
    OnInitDialog();
    // The credit notice comes once, from the event loop after the first showing.
    if (m_Texts.m_bNegativeCredit)
        QTimer::singleShot(0, this, [this] {
            if (!m_Texts.m_bNegativeCredit) return;
            // The flag is cleared before the box opens, so another queued call finds it false and
            // shows nothing. The timer is tied to this dialog and does not fire once the dialog is
            // destroyed.
            m_Texts.m_bNegativeCredit = false;
            platform::ShowMessage("You have a negative game credit.", "  Turn Summary", platform::MbButtons::Ok,
                                  platform::MbIcon::Warning);
        });
    return RunModal(*this);
}

void CDlgTurnSummary::OnInitDialog() {
    // The texts are read before form runs, because each label copies its string when it is made; a
    // later change of m_Texts would not show. Without a model m_Texts keeps its initial values.
    if (const CGameModel* model = TheModel()) m_Texts = TurnSummaryTexts::Read(Reg().m_strTurnDir / "summary.dat", *model);
    auto form = [this](const char* title, std::initializer_list<std::pair<const char*, const std::string*>> rows) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QFormLayout(box);
        for (const auto& [label, value] : rows) {
            auto* field = new QLabel(ToQString(*value), box);
            // The row title doubles as the object name, so the label of "Total score" is found by
            // that same string.
            field->setObjectName(label);
            layout->addRow(label, field);
        }
        return box;
    };
    const TurnSummaryTexts& t = m_Texts;
    QGroupBox* nation = form("Nation", {{"Units", &t.m_strUnits},
                                        {"Spies", &t.m_strSpies},
                                        {"Caravans", &t.m_strCaravans},
                                        {"Cities", &t.m_strCities},
                                        {"Ships", &t.m_strShips},
                                        {"Government Money", &t.m_strGovernmentMoney},
                                        {"Cities Money", &t.m_strCitiesMoney},
                                        {"Population", &t.m_strPopulation},
                                        {"Science", &t.m_strScience}});
    QGroupBox* scores = form("Score", {{"Population score", &t.m_strScorePopulation},
                                       {"Money score", &t.m_strScoreMoney},
                                       {"Military score", &t.m_strScoreMilitary},
                                       {"Production score", &t.m_strScoreProduction},
                                       {"Intelligence score", &t.m_strScoreIntelligence},
                                       {"Science score", &t.m_strScoreScience}});
    QGroupBox* place = form("Rating", {{"Level", &t.m_strLevel},
                                       {"Your rating place", &t.m_strRatingPlace},
                                       {"Total score", &t.m_strTotalScore},
                                       {"Your credit", &t.m_strCredit}});
    auto* text = new QPlainTextEdit(ToQString(t.m_strSummaryText), this);
    text->setObjectName("summaryText");
    text->setReadOnly(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(nation);
    left->addWidget(scores);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pBanner);
    right->addWidget(place);
    right->addWidget(new QLabel("Summary text", this));
    right->addWidget(text, 1);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void CDlgTurnSummary::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The layout decides where the banner widget lies, so its corner is mapped to dialog
    // coordinates at each paint and follows a resize.
    CGovernmentFigures::DrawBanner(painter, m_pBanner->mapTo(this, QPoint(0, 0)), GetIDPlayer());
}
