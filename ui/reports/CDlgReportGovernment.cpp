/*
 * Builds and runs a fixed-size dialog on one foreign government, laid out in dialog units. The
 * constructor makes the widgets, then DoModal fills them through OnInitDialog and enters the modal
 * loop. Choosing a turn takes the record number from m_Entries, reads that record from intgvrn.dat
 * into m_Figures and writes the labels. Notes are read from notes.dat at the start and written
 * back by OK alone, while the banner and icons are drawn in paintEvent.
 */
#include "ui/reports/CDlgReportGovernment.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/CRegistry.h"
#include "model/events/CNoteFile.h"
#include "model/objects/CGameGovernment.h"
#include "platform/MessageBox.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/city/CCityPainter.h"
#include "ui/reports/NoteEdit.h"

namespace {

std::filesystem::path GameFile(const char* name) {
    return Reg().m_strGameDir / name;
}

}  // namespace

// The government is held by reference, so it has to outlive the dialog.
CDlgReportGovernment::CDlgReportGovernment(const CGameGovernment& government, QWidget* parent)
    : QDialog(parent), m_Government(government), m_pPainter(std::make_unique<CCityPainter>(this)) {
    const CDialogUnits u(*this);
    setFixedSize(u.ToPixelsX(255), u.ToPixelsY(212));
    u.Place(new QGroupBox("Banner", this), 7, 7, 95, 72);
    m_Banner = u.ToPixels(20, 18);
    u.Label(this, "Intelligence report", 7, 82, 95);
    m_pTurn = new QComboBox(this);
    m_pTurn->setObjectName("turn");
    u.Place(m_pTurn, 7, 92, 95, 12);
    connect(m_pTurn, &QComboBox::activated, this, [this] { OnSelchangeTurn(); });
    // One figure a line, the money and science icons between title and value.
    for (int i = 0; i < CGovernmentFigures::FIGURE_COUNT; ++i)
        m_FigureLabels.Place(this, u, CGovernmentFigures::Figure(i), 7, 106 + 9 * i, 68, 93, 40, 9);
    // Figure i stands at y = 106 + 9 * i, so these icons share the lines of the two money figures
    // (1 and 2: 115 and 124) and of the science level (8: 178).
    CGovernmentFigures::Icon(m_Icons, u, CGovernmentFigures::kMoneyIcon, 77, 115);
    CGovernmentFigures::Icon(m_Icons, u, CGovernmentFigures::kMoneyIcon, 77, 124);
    CGovernmentFigures::Icon(m_Icons, u, CGovernmentFigures::kScienceIcon, 77, 178);

    auto text = [&](const char* label, const std::string& value, const char* name, int y) {
        u.Label(this, label, 140, y, 30);
        u.Label(this, ToQString(value), 172, y, 76, name);
    };
    text("Nation", m_Government.m_strName, "nation", 7);
    text("Leader", m_Government.m_strLeader, "leader", 18);
    text("Level", m_Government.GetRulerTitle(), "level", 29);
    m_pLegend = new QPlainTextEdit(this);
    m_pLegend->setObjectName("legend");
    m_pLegend->setReadOnly(true);
    u.Place(m_pLegend, 140, 42, 108, 70);
    u.Label(this, "Notes", 140, 116, 40);
    m_pNotes = new QPlainTextEdit(this);
    m_pNotes->setObjectName("notes");
    u.Place(m_pNotes, 140, 126, 108, 58);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    u.Place(ok, 198, 192, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CDlgReportGovernment::OnOK);
}

CDlgReportGovernment::~CDlgReportGovernment() = default;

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
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the first
    // turn is loaded by the explicit call that follows. With no entries the index stays -1 and
    // that call shows the prompt instead.
    m_pTurn->setCurrentIndex(0);
    OnSelchangeTurn();
}

void CDlgReportGovernment::OnSelchangeTurn() {
    const int index = m_pTurn->currentIndex();
    if (index < 0 || index >= int(m_Entries.size())) {
        platform::ShowMessage("Select Turn of Report");
        return;
    }
    // Record number 0 is not read: the labels keep what they showed, as they do when Read gives
    // nothing.
    if (m_Entries[index].m_nRecord == 0) return;
    if (auto figures = GovernmentIntelligence::Read(GameFile("intgvrn.dat"), m_Entries[index].m_nRecord)) {
        m_Figures = *figures;
        WriteFigures();
    }
}

void CDlgReportGovernment::WriteFigures() {
    m_FigureLabels.Set(m_Figures);
}

// Leaving by Esc or the close box skips this handler, so an edited note is then dropped.
void CDlgReportGovernment::OnOK() {
    std::string notes;
    // An emptied note is not stored: the earlier one stays.
    if (NoteEdit::Read(m_pNotes, notes) && !notes.empty())
        CNoteFile(GameFile("notes.dat")).WriteNote(notes, m_Government.m_strId);
    accept();
}

void CDlgReportGovernment::paintEvent(QPaintEvent* event) {
    m_pPainter->Paint(event, m_Icons);
    QPainter painter(this);
    CGovernmentFigures::DrawBanner(painter, m_Banner, m_Government.m_strId);
}
