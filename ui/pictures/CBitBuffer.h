#pragma once
// One picture of the program: a picture file of the game's Bitmaps folder, a
// sheet of cells, or a view's back buffer. The pixels are a QImage in
// Format_RGB32; its colour key is the exact RGB of the top-left pixel, and
// keyed blits draw a cached copy in which the key pixels are transparent,
// scaled nearest-neighbour only.

#include <QImage>
#include <QRect>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

class QPainter;

class CBitBuffer {
public:
    // The value of the transparent colour that means "take it from the picture".
    static constexpr std::uint32_t kTransFromPicture = 0xFFFFFFFFu;

    // An empty object: no surface, no name.
    CBitBuffer();
    // Loads m_strPath + name + ".bmp" (the name's letter case does not matter),
    // stretched to cx by cy where they are not 0. A file that cannot be loaded
    // leaves an empty object without a message.
    explicit CBitBuffer(const std::string& name, int cx = 0, int cy = 0);
    // A back buffer of cx by cy pixels, black, with transparent colour 0 and no
    // colour key.
    CBitBuffer(int cx, int cy);
    ~CBitBuffer();
    CBitBuffer(const CBitBuffer&) = delete;
    CBitBuffer& operator=(const CBitBuffer&) = delete;

    bool HasSurface() const { return !m_image.isNull(); }
    const std::string& Name() const { return m_strName; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    // The pixels. The writable form marks the keyed copy stale; a caller that
    // keeps the reference and writes later calls Changed() when it is done.
    const QImage& Image() const { return m_image; }
    QImage& Image();
    void Changed() { m_bKeyedStale = true; }
    // The picture with its key pixels transparent (ARGB32_Premultiplied), made
    // when first asked after a change; the plain picture when it has no key.
    const QImage& KeyedImage() const;

    // Stretches the rectangle (x, y, w, h) of bitmap (w or h 0 = its width or
    // height) onto the whole surface, then takes the colour key again from
    // the top-left pixel.
    bool CopyBitmap(const QImage& bitmap, int x = 0, int y = 0, int w = 0, int h = 0);

    // This picture's srcRect onto dest's destRect (null = the whole picture),
    // key pixels left out, stretched when the sizes differ.
    bool BltKeyed(CBitBuffer* dest, const QRect* destRect, const QRect* srcRect) const;
    // Fills the rectangle (null = all) with a raw pixel value 0x00RRGGBB.
    bool FillColor(const QRect* rect, std::uint32_t colour);

    // Drawing text and lines on the picture: a painter begun on the image,
    // ended by ReleaseDC. False without a surface.
    bool GetDC(QPainter& painter);
    void ReleaseDC(QPainter& painter);

    // Any value but kTransFromPicture is kept as it is; kTransFromPicture reads
    // the top-left pixel's RGB (0x00RRGGBB). Without pixels it stays as it is.
    void SetTransColor(std::uint32_t colour);
    // Makes the transparent colour the key of keyed blits.
    bool SetSrcTransColor();
    std::uint32_t GetTransColor() const { return m_dwTransColor; }
    bool HasColorKey() const { return m_bHasKey; }
    // The key as a QRgb (only its RGB counts).
    QRgb TransparentRgb() const { return QRgb(m_dwTransColor & 0xFFFFFFu); }

    // The folder in which named pictures are looked for, for every picture.
    static void SetPath(const std::filesystem::path& dir);
    static const std::filesystem::path& GetPath() { return m_strPath; }

private:
    static std::filesystem::path m_strPath;

    QImage m_image;
    std::string m_strName;
    std::uint32_t m_dwTransColor = kTransFromPicture;
    bool m_bHasKey = false;
    mutable QImage m_keyed;
    // The map's bands are drawn on several threads: the first of them to need
    // the keyed copy makes it, the others wait for it.
    mutable std::atomic<bool> m_bKeyedStale{true};
};
