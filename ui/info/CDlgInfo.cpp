/*
 * Builds the controls of an information dialog and draws its pictures. A derived constructor
 * places labelled fields by key, DoModal then calls OnInitDialog, and that hands an InfoSheet to
 * ShowSheet. ShowSheet matches the sheet's fields to the controls by key and keeps a copy, since
 * paintEvent draws the pictures from it later. Positions are in dialog units and go through
 * DialogRect before they reach Qt.
 */
#include "ui/info/CDlgInfo.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "model/CRegistry.h"
#include "ui/DialogUnits.h"
#include "ui/ModalRun.h"
#include "ui/QtText.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CPaintScope.h"
#include "ui/pictures/CPictureTarget.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/pictures/CScreenBuffer.h"

namespace {

// A picture of the registry by name; the system sheets by their own names.
const CBitBuffer* Picture(const std::string& name) {
    CScreenBitmap* pictures = Reg().m_pScreenBitmap;
    // An empty name or a registry without pictures gives null, and paintEvent then draws nothing
    // for that entry.
    if (!pictures || name.empty()) return nullptr;
    CBitBuffer* const sheets[] = {pictures->m_pSys1, pictures->m_pSys2, pictures->m_pSys3,
                                  pictures->m_pSys4, pictures->m_pSys5, pictures->m_pSys6,
                                  pictures->m_pSys7, pictures->m_pSys8, pictures->m_pSys9};
    // The digit picks the sheet: "sys4" gives '4' - '1' = 3, the fourth entry. "sys0" or a longer
    // name falls through to the lookup by name.
    if (name.size() == 4 && name.compare(0, 3, "sys") == 0 && name[3] >= '1' && name[3] <= '9')
        return sheets[name[3] - '1'];
    return pictures->GetBitBuf(name);
}

}  // namespace

CDlgInfo::CDlgInfo(QWidget* parent, int width, int height)
    : QDialog(parent), m_pTarget(std::make_unique<CPictureTarget>(this)) {
    setFixedSize(DialogRect(0, 0, width, height).size());
}

// Defined here because the header only forward-declares CPictureTarget, and unique_ptr needs the
// complete type to delete it.
CDlgInfo::~CDlgInfo() = default;

int CDlgInfo::DoModal() {
    // OnInitDialog is pure virtual, so it cannot run from the constructor. Running it here also
    // lets the caller set the object to show between construction and DoModal.
    OnInitDialog();
    return RunModal(*this);
}

QRect CDlgInfo::DialogRect(int x, int y, int width, int height) const {
    const CDialogUnits units(*this);
    return units.Rect(x, y, width, height);
}

void CDlgInfo::AddField(const std::string& key, int x, int y, int labelWidth, int valueX, int valueWidth,
                        int height) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromStdString("label:" + key));
    // A value as wide as the dialog has its label above it.
    label->setGeometry(valueX == x ? DialogRect(x, y - 10, labelWidth, 8) : DialogRect(x, y + 1, labelWidth, 8));
    // A field without room for a label shows none.
    if (labelWidth == 0) label->hide();
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromStdString(key));
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setGeometry(DialogRect(valueX, y, valueWidth, height));
    // Above the default height of 10 the value becomes a text box: it wraps and starts at the top.
    value->setWordWrap(height > 10);
    value->setAlignment(height > 10 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    // The key is what ShowSheet looks up. Qt deletes both labels with the dialog, their parent, so
    // the map holds plain pointers.
    m_Fields[key] = {label, value};
}

void CDlgInfo::AddColumn(std::initializer_list<const char*> keys, int x, int y, int labelWidth, int valueX,
                         int valueWidth) {
    for (const char* key : keys) {
        AddField(key, x, y, labelWidth, valueX, valueWidth);
        // A value is 10 units high, so rows 11 apart leave a gap of one: from 64 the next rows are
        // 75 and 86.
        y += 11;
    }
}

void CDlgInfo::AddDescription(int x, int y, int width, int height) {
    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName("description");
    m_pDescription->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pDescription->setWordWrap(true);
    m_pDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDescription->setGeometry(DialogRect(x, y, width, height));
}

void CDlgInfo::AddPictureFrame(int x, int y, int width, int height) {
    auto* frame = new QGroupBox(this);
    frame->setGeometry(DialogRect(x, y, width, height));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CDlgInfo::ShowSheet(const InfoSheet& sheet) {
    m_Sheet = sheet;
    setWindowTitle(ToQString(sheet.caption));
    for (const InfoField& field : sheet.fields) {
        const auto found = m_Fields.find(field.key);
        // A sheet field without a control is skipped, and a control the sheet doesn't mention
        // keeps its text.
        if (found == m_Fields.end()) continue;
        found->second.label->setText(ToQString(field.label));
        found->second.value->setText(ToQString(field.value));
    }
    // Dialogs that never call AddDescription have no box to fill.
    if (m_pDescription) m_pDescription->setText(ToQString(sheet.description));
    update();
}

void CDlgInfo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDlgInfo::paintEvent(QPaintEvent* event) {
    CPaintScope scope(m_pTarget.get());
    // Every paint starts from a plain background, so the pictures of a sheet shown before leave no
    // trace.
    m_pTarget->BackImage().fill(palette().color(QPalette::Window));
    const CScreenBuffer screen;
    for (const InfoPicture& p : m_Sheet.pictures) {
        // Only the position is in dialog units; the source offset and the size go to ShowRect
        // unconverted.
        const QPoint at = DialogRect(p.x, p.y, 0, 0).topLeft();
        if (p.name.empty()) continue;  // the background was filled already
        if (const CBitBuffer* picture = Picture(p.name))
            screen.ShowRect(p.keyed, m_pTarget.get(), at.x(), at.y(), picture, p.srcX, p.srcY, p.w, p.h);
    }
    QPainter painter(this);
    m_pTarget->Present(painter, event->rect());
}
