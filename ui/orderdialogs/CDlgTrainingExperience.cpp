/*
 * Lists units with medal icons and lets the player tick rows for training. m_Logic keeps the rows,
 * the ticks, the focused row and the sums; the list mirrors them by index, so row n of the list
 * must stay row n of m_Logic.m_Rows. A toggle copies the list's focus into m_Logic, flips the row
 * there, then renews that row's icon and the sums. The icons are cut from a strip that is drawn in
 * code on a key colour.
 */
#include "ui/orderdialogs/CDlgTrainingExperience.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/battle/BattlePictures.h"
#include "ui/controls/CListCtrlColumns.h"

namespace {

constexpr int kImageSize = 16;
constexpr int kImages = 8;
// Marks the transparent pixels. No medal or sword may use this exact colour, or holes would appear
// in it.
const QColor kKey(0, 255, 0);
// The ribbon and disc of each level, from recruit to super elite.
const QColor kMedals[6] = {QColor(150, 150, 150), QColor(176, 112, 64), QColor(192, 192, 200),
                           QColor(230, 190, 40),  QColor(200, 40, 40),  QColor(70, 70, 220)};

// The left edge of a 16-pixel cell and a level of 0 to 5, which indexes kMedals unchecked. The
// painter has no antialiasing, so edges do not blend with the key colour and leave a green rim.
void DrawMedal(QPainter& painter, int left, int level) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 140));
    painter.drawRect(left + 5, 1, 6, 6);
    painter.setBrush(kMedals[level]);
    painter.setPen(QColor(60, 40, 20));
    painter.drawEllipse(QRect(left + 3, 6, 9, 9));
    // One dot per level above recruit.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int dot = 0; dot < level; ++dot) painter.drawRect(left + 4 + (dot % 3) * 3, 8 + (dot / 3) * 3, 1, 1);
}

void DrawSwords(QPainter& painter, int left) {
    painter.setPen(QPen(QColor(80, 80, 90), 2));
    painter.drawLine(left + 2, 2, left + 13, 13);
    painter.drawLine(left + 13, 2, left + 2, 13);
    painter.setPen(QPen(QColor(140, 90, 30), 2));
    painter.drawLine(left + 2, 11, left + 5, 14);
    painter.drawLine(left + 13, 11, left + 10, 14);
}

}  // namespace

QImage CDlgTrainingExperience::MedalStrip() {
    QImage strip(kImageSize * kImages, kImageSize, QImage::Format_RGB32);
    strip.fill(kKey);
    QPainter painter(&strip);
    for (int level = 0; level < 6; ++level) DrawMedal(painter, level * kImageSize, level);
    // The swords go into the cell that Image gives for a ticked row. A cell that nothing draws
    // into stays in the key colour and becomes a fully transparent icon.
    DrawSwords(painter, CDlgTrainingExperienceLogic::kTickedImage * kImageSize);
    return strip;
}

QVector<QIcon> CDlgTrainingExperience::MedalIcons() {
    // RGB32 has no alpha channel, so the strip has to be converted before pixels can be made
    // transparent.
    QImage strip = MedalStrip().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (strip.pixelColor(x, y) == kKey) strip.setPixelColor(x, y, Qt::transparent);
    QVector<QIcon> icons;
    // Icon i is the cell starting at x = 16 * i; icon 2 covers x 32 to 47.
    for (int i = 0; i < kImages; ++i)
        icons.push_back(QIcon(QPixmap::fromImage(strip.copy(i * kImageSize, 0, kImageSize, kImageSize))));
    return icons;
}

CDlgTrainingExperience::CDlgTrainingExperience(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CDlgTrainingExperienceLogic::kCaption);
    const CDialogUnits units(*this);
    units.Label(this, "Government money", 7, 7, 80);
    units.Label(this, "Money need for training", 7, 19, 80);
    m_pMoney = units.Label(this, "", 106, 7, 40);
    m_pMoney->setObjectName("money");
    m_pCost = units.Label(this, "", 106, 19, 40);
    m_pCost->setObjectName("cost");
    for (QLabel* value : {m_pMoney, m_pCost}) value->setAlignment(Qt::AlignRight);

    m_pList = new CListCtrlColumns(this);
    m_pList->setObjectName("list");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting would move the rows away from their indices in m_Logic.m_Rows.
    m_pList->setSortingEnabled(false);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    units.Place(m_pList, 7, 32, 236, 100);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnToggle(); });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right click need not move the current row by itself, and OnToggle works on the focused
        // one, so the row under the mouse is made current first.
        if (QTreeWidgetItem* item = m_pList->itemAt(at)) m_pList->setCurrentItem(item);
        OnToggle();
    });

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    units.Place(ok, 7, 138, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CDlgTrainingExperience::OnOK);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    units.Place(cancel, 193, 138, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(units.ToPixels(250, 158).x(), units.ToPixels(250, 158).y());
    // On the lines of the two sums, left of their values at 106.
    m_IconPoints[0] = units.ToPixels(90, 7);
    m_IconPoints[1] = units.ToPixels(90, 19);
}

int CDlgTrainingExperience::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

void CDlgTrainingExperience::OnInitDialog() {
    m_Logic.OnInitDialog();
    // Emptied first, so that another DoModal on the same object does not add its rows to the old
    // ones.
    m_pList->ClearList();
    m_pList->SetImageList(MedalIcons());
    m_pList->SetColumnsText("Name,80;Experience,50;People,50;Cost,50");
    for (int row = 0; row < static_cast<int>(m_Logic.m_Rows.size()); ++row) {
        const CDlgTrainingExperienceLogic::Row& data = m_Logic.m_Rows[row];
        m_pList->InsertRow(row, ToQString(data.m_strName), m_Logic.Image(row));
        m_pList->AddItem(row, 1, ToQString(data.m_strExperience));
        m_pList->AddItem(row, 2, ToQString(data.m_strPeople));
        m_pList->AddItem(row, 3, ToQString(data.m_strCost));
    }
    // A negative m_nFocused means that no row is to be focused.
    if (m_Logic.m_nFocused >= 0)
        m_pList->SetRowState(m_Logic.m_nFocused, CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected,
                             CListCtrlColumns::StateFocused | CListCtrlColumns::StateSelected);
    ShowValues();
}

void CDlgTrainingExperience::ShowValues() {
    m_pMoney->setText(QString::number(m_Logic.m_nGovernmentMoney));
    m_pCost->setText(QString::number(m_Logic.m_nTrainingCost));
}

void CDlgTrainingExperience::OnToggle() {
    // Toggle takes no row; it works on m_nFocused, which must be brought up to date first. A
    // negative value means that nothing is focused.
    m_Logic.m_nFocused = m_pList->GetFocusedItem();
    if (m_Logic.m_nFocused < 0) return;
    m_Logic.Toggle();
    // The tick shows only in the icon, so the texts of the row stay and column 0 alone gets a new
    // picture from Image.
    const QVector<QIcon> icons = MedalIcons();
    if (QTreeWidgetItem* item = m_pList->topLevelItem(m_Logic.m_nFocused))
        item->setIcon(0, icons[m_Logic.Image(m_Logic.m_nFocused)]);
    ShowValues();
}

void CDlgTrainingExperience::OnOK() {
    // When m_Logic returns false the dialog stays open with its ticks.
    if (m_Logic.OnOK()) accept();
}

void CDlgTrainingExperience::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const QPoint& point : m_IconPoints) BattlePictures::DrawIcon(painter, point, 14);
}
