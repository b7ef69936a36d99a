/*
 * Paints a selected object's band along the bottom edge of a page and prepares the page on its
 * first show. PaintBand composes the band's pictures in an off-screen target, puts that on the
 * widget and then writes the texts over it. PictureOf turns the names in the band into buffers,
 * from the numbered sheets or by code.
 */
#include "ui/views/CInfoPropertyPage.h"

#include <QPainter>
#include <QShowEvent>

#include "model/CRegistry.h"
#include "ui/QtText.h"
#include "ui/UserMessages.h"
#include "ui/pictures/CBitBuffer.h"
#include "ui/pictures/CPaintScope.h"
#include "ui/pictures/CPictureTarget.h"
#include "ui/pictures/CScreenBitmap.h"
#include "ui/pictures/CScreenBuffer.h"
#include "ui/views/CInfoBand.h"
#include "ui/views/OverviewWindow.h"

namespace {

// A system sheet ("sys1" .. "sys9") or a game picture by its code.
CBitBuffer* PictureOf(CScreenBitmap* bitmaps, const std::string& name) {
    if (!bitmaps) return nullptr;
    // Exactly four characters: "sys9" gives index 8, m_pSys9, while "sys0" or a longer name is
    // looked up as a code.
    if (name.size() == 4 && name.compare(0, 3, "sys") == 0 && name[3] >= '1' && name[3] <= '9') {
        CBitBuffer* const sheets[] = {bitmaps->m_pSys1, bitmaps->m_pSys2, bitmaps->m_pSys3,
                                      bitmaps->m_pSys4, bitmaps->m_pSys5, bitmaps->m_pSys6,
                                      bitmaps->m_pSys7, bitmaps->m_pSys8, bitmaps->m_pSys9};
        CBitBuffer* sheet = sheets[name[3] - '1'];
        return sheet && sheet->HasSurface() ? sheet : nullptr;
    }
    return bitmaps->GetBitBuf(name);
}

}  // namespace

CInfoPropertyPage::CInfoPropertyPage(const QString& caption, int width, int height)
    : m_strCaption(caption), m_rcPage(0, 0, width, height) {}

CInfoPropertyPage::~CInfoPropertyPage() = default;

void CInfoPropertyPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the page reappears; the flag keeps OnInitPage to the first.
    if (m_bHasWindow) return;
    m_bHasWindow = true;
    OnInitPage();
}

void CInfoPropertyPage::PostCenterOn(int x, int y) {
    PostUserMessage(OverviewWindow(m_pOverview.data()), UWM_GLOBAL_CENTERON, x, y);
}

void CInfoPropertyPage::InvalidateBand() {
    update(0, height() - kBandHeight, width(), kBandHeight);
}

QRect CInfoPropertyPage::TreeRect() const {
    // QRect counts both corners in, so a page of 300 by 400 gives 281 by 326; normalized() swaps
    // the corners when the page is smaller than the margins.
    return QRect(QPoint(10, 25), QPoint(width() - 10, height() - 50)).normalized();
}

QFont CInfoPropertyPage::PageFont() const {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void CInfoPropertyPage::PaintBand(const InfoBand& band) {
    // Made at the first paint and kept for later ones.
    if (!m_pTarget) m_pTarget = std::make_unique<CPictureTarget>(this);
    const QRect area(0, height() - kBandHeight, width(), kBandHeight);
    const QColor colour = palette().color(QPalette::Window);
    {
        CPaintScope scope(m_pTarget.get());
        m_pTarget->BackImage().fill(colour);
        CScreenBitmap* bitmaps = Reg().m_pScreenBitmap;
        const CScreenBuffer screen;
        for (const BandPicture& picture : band.pictures) {
            CBitBuffer* source = PictureOf(bitmaps, picture.name);
            // A picture that is not found is skipped and the rest of the band still appears.
            if (!source) continue;
            if (picture.whole)
                screen.Show(picture.keyed, m_pTarget.get(), picture.x, picture.y, source, picture.w, picture.h);
            else
                screen.ShowRect(picture.keyed, m_pTarget.get(), picture.x, picture.y, source, picture.srcX,
                                picture.srcY, picture.w, picture.h);
        }
    }
    QPainter painter(this);
    m_pTarget->Present(painter, area);
    painter.setFont(PageFont());
    painter.setPen(palette().color(QPalette::WindowText));
    // Letters carry their own background, in the page colour, over whatever the pictures left
    // there.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(colour);
    for (const BandLine& line : band.lines)
        painter.drawText(QRect(line.x, line.y, width() - line.x, 16), Qt::AlignLeft | Qt::AlignTop,
                         ToQString(line.text));
}
