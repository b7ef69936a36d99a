#include "ui/reports/CDlgReportGovernment.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/CRegistry.h"
#include "model/events/CNoteFile.h"
#include "model/objects/CGameGovernment.h"
#include "platform/MessageBox.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/reports/CGovernmentFigures.h"
#include "ui/reports/NoteEdit.h"

namespace {

std::filesystem::path GameFile(const char* name) {
    return Reg().m_strGameDir / name;
}

}  // namespace

CDlgReportGovernment::CDlgReportGovernment(const CGameGovernment& government, QWidget* parent)
    : QDialog(parent), m_Government(government) {
    m_pBanner = new QWidget(this);
    m_pBanner->setFixedSize(80, 80);
    auto* banner = new QGroupBox("Banner", this);
    auto* bannerLayout = new QVBoxLayout(banner);
    bannerLayout->addWidget(m_pBanner);
    m_pTurn = new QComboBox(this);
    m_pTurn->setObjectName("turn");
    connect(m_pTurn, &QComboBox::activated, this, [this] { OnSelchangeTurn(); });
    m_pFigures = new CGovernmentFigures(this);
    auto* left = new QVBoxLayout;
    left->addWidget(banner);
    left->addWidget(new QLabel("Intelligence report", this));
    left->addWidget(m_pTurn);
    left->addWidget(m_pFigures);

    auto* texts = new QFormLayout;
    auto text = [this, texts](const char* label, const std::string& value, const char* name) {
        auto* field = new QLabel(ToQString(value), this);
        field->setObjectName(name);
        texts->addRow(label, field);
    };
    text("Nation", m_Government.m_strName, "nation");
    text("Leader", m_Government.m_strLeader, "leader");
    text("Level", m_Government.GetRulerTitle(), "level");
    m_pLegend = new QPlainTextEdit(this);
    m_pLegend->setObjectName("legend");
    m_pLegend->setReadOnly(true);
    m_pNotes = new QPlainTextEdit(this);
    m_pNotes->setObjectName("notes");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDlgReportGovernment::OnOK);
    auto* right = new QVBoxLayout;
    right->addLayout(texts);
    right->addWidget(m_pLegend);
    right->addWidget(new QLabel("Notes", this));
    right->addWidget(m_pNotes);
    right->addWidget(ok, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

int CDlgReportGovernment::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgReportGovernment::OnInitDialog() {
    NoteEdit::Show(m_pNotes, CNoteFile(GameFile("notes.dat")).ReadNote(m_Government.m_strId));
    NoteEdit::Show(m_pLegend, CNoteFile(GameFile("legend.dat")).ReadNote(m_Government.m_strId));
    NoteEdit::Limit(m_pNotes);
    m_Entries = GovernmentIntelligence::Entries(GameFile("intgvrn.dat"), m_Government.m_strId);
    for (const auto& entry : m_Entries) m_pTurn->addItem(ToQString(entry.m_strLabel));
    m_pTurn->setCurrentIndex(0);
    OnSelchangeTurn();
}

void CDlgReportGovernment::OnSelchangeTurn() {
    const int index = m_pTurn->currentIndex();
    if (index < 0 || index >= int(m_Entries.size())) {
        platform::ShowMessage("Select Turn of Report");
        return;
    }
    if (m_Entries[index].m_nRecord == 0) return;
    if (auto figures = GovernmentIntelligence::Read(GameFile("intgvrn.dat"), m_Entries[index].m_nRecord)) {
        m_Figures = *figures;
        WriteFigures();
    }
}

void CDlgReportGovernment::WriteFigures() {
    m_pFigures->Set(m_Figures);
}

void CDlgReportGovernment::OnOK() {
    std::string notes;
    // An emptied note is not stored: the earlier one stays.
    if (NoteEdit::Read(m_pNotes, notes) && !notes.empty())
        CNoteFile(GameFile("notes.dat")).WriteNote(notes, m_Government.m_strId);
    accept();
}

void CDlgReportGovernment::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    CGovernmentFigures::DrawBanner(painter, m_pBanner->mapTo(this, QPoint(0, 0)), m_Government.m_strId);
}
