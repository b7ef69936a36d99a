/*
 * Loads pictures from BMP files or makes blank ones, and copies, fills and blits their pixels. The
 * colour key is set in two steps: SetTransColor chooses the RGB value, SetSrcTransColor switches
 * it on. Keyed blits read a second image that KeyedImage builds on demand, so code here that
 * alters the pixels or the key also sets m_bKeyedStale.
 */
#include "ui/pictures/CBitBuffer.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <mutex>

#include "platform/MessageBox.h"
#include "platform/Paths.h"

std::filesystem::path CBitBuffer::m_strPath;

namespace {

// An empty folder is searched as the current directory. A null image is the one sign of failure,
// whether the name is empty, no file matches or the file does not load as BMP.
QImage LoadPicture(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path found;
    if (name.empty() || !platform::FindNoCase(folder.empty() ? "." : folder, name + ".bmp", found)) return {};
    QImage image;
    if (!image.load(QFile::decodeName(found.c_str()), "BMP")) return {};
    return image;
}

QRect Whole(const QImage& image) {
    return QRect(0, 0, image.width(), image.height());
}

}  // namespace

CBitBuffer::CBitBuffer() = default;

CBitBuffer::CBitBuffer(const std::string& name, int cx, int cy) {
    QImage loaded = LoadPicture(m_strPath, name);
    if (loaded.isNull()) return;
    // Set only after a successful load, so a picture whose file failed has an empty name as well
    // as no surface.
    m_strName = name;
    // Each side falls back on its own: a 64 x 32 file with cx 128 and cy 0 becomes 128 x 32.
    const int width = cx > 0 ? cx : loaded.width();
    const int height = cy > 0 ? cy : loaded.height();
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull()) {
        platform::ShowMessage(
            "Error, CBitBuffer::CBitBuffer(LPCSTR,int,int) - can't create a DirectX surface.");
        return;
    }
    CopyBitmap(loaded);
}

CBitBuffer::CBitBuffer(int cx, int cy) : m_dwTransColor(0) {
    if (cx > 0 && cy > 0) m_image = QImage(cx, cy, QImage::Format_RGB32);
    if (m_image.isNull()) {
        platform::ShowMessage("Error, CBitBuffer::CBitBuffer(int,int) - can't create a DirectX surface.");
        return;
    }
    // A new QImage has uninitialised pixels, so they must be cleared before anything is shown.
    m_image.fill(0u);
}

CBitBuffer::~CBitBuffer() = default;

QImage& CBitBuffer::Image() {
    m_bKeyedStale = true;
    return m_image;
}

const QImage& CBitBuffer::KeyedImage() const {
    if (!m_bHasKey || m_image.isNull()) return m_image;
    // Fast path without the lock; the acquire pairs with the release store below, so a thread that
    // sees false also sees the finished pixels of m_keyed.
    if (!m_bKeyedStale.load(std::memory_order_acquire)) return m_keyed;
    // One mutex serves all pictures, so first-time builds of different pictures also wait for each
    // other.
    static std::mutex making;
    const std::lock_guard lock(making);
    // Checked again because another thread may have built the copy while this one waited for the
    // lock.
    if (!m_bKeyedStale.load(std::memory_order_relaxed)) return m_keyed;
    m_keyed = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = TransparentRgb();
    for (int y = 0; y < m_keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_keyed.scanLine(y));
        // The converted pixels carry alpha 0xFF, so it is masked off before comparing: 0xFFFF00FF
        // matches key 0xFF00FF. Zero is fully transparent in the premultiplied format.
        for (int x = 0; x < m_keyed.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == key) line[x] = 0;
    }
    m_bKeyedStale.store(false, std::memory_order_release);
    return m_keyed;
}

bool CBitBuffer::CopyBitmap(const QImage& bitmap, int x, int y, int w, int h) {
    if (bitmap.isNull() || m_image.isNull()) return false;
    const QRect source(x, y, w > 0 ? w : bitmap.width(), h > 0 ? h : bitmap.height());
    QPainter painter;
    if (!painter.begin(&m_image)) {
        platform::ShowMessage("Error, CBitBuffer::CopyBitmap()");
        return false;
    }
    // Smoothing would blend key pixels with their neighbours into colours that no longer equal the
    // key exactly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(Whole(m_image), bitmap, source);
    painter.end();
    m_bKeyedStale = true;
    // Must follow the drawing, since it reads the new top-left pixel.
    SetTransColor(kTransFromPicture);
    SetSrcTransColor();
    return true;
}

bool CBitBuffer::BltKeyed(CBitBuffer* dest, const QRect* destRect, const QRect* srcRect) const {
    if (!dest || dest->m_image.isNull() || m_image.isNull()) return false;
    const QRect target = destRect ? *destRect : Whole(dest->m_image);
    const QRect source = srcRect ? *srcRect : Whole(m_image);
    QPainter painter;
    if (!painter.begin(&dest->m_image)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, KeyedImage(), source);
    painter.end();
    dest->m_bKeyedStale = true;
    return true;
}

bool CBitBuffer::FillColor(const QRect* rect, std::uint32_t colour) {
    if (m_image.isNull()) return false;
    // Clipping keeps the raw scan line writes inside the image: x -5 with width 10 becomes x 0
    // with width 5. An empty intersection has its bottom above its top, so the loop does not run.
    const QRect area = (rect ? *rect : Whole(m_image)).intersected(Whole(m_image));
    const QRgb pixel = 0xFF000000u | (colour & 0xFFFFFFu);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line + area.left(), line + area.left() + area.width(), pixel);
    }
    m_bKeyedStale = true;
    return true;
}

bool CBitBuffer::GetDC(QPainter& painter) {
    if (m_image.isNull()) return false;
    return painter.begin(&m_image);
}

void CBitBuffer::ReleaseDC(QPainter& painter) {
    // The painter has to end before the picture is used again; only here, not in GetDC, is the
    // keyed copy marked stale.
    if (painter.isActive()) painter.end();
    m_bKeyedStale = true;
}

void CBitBuffer::SetTransColor(std::uint32_t colour) {
    if (colour != kTransFromPicture) {
        m_dwTransColor = colour;
    } else if (!m_image.isNull()) {
        m_dwTransColor = m_image.pixel(0, 0) & 0xFFFFFFu;
    }
    m_bKeyedStale = true;
}

bool CBitBuffer::SetSrcTransColor() {
    if (m_image.isNull() || m_dwTransColor == kTransFromPicture) {
        platform::ShowMessage("Error, CBitBuffer::SetSrcTransColor().");
        return false;
    }
    m_bHasKey = true;
    m_bKeyedStale = true;
    return true;
}

void CBitBuffer::SetPath(const std::filesystem::path& dir) {
    m_strPath = dir;
}
