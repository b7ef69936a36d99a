#pragma once
// The one measure of the windows' geometry. Their sizes and places were laid
// out for an 8-point font with base units of 6 x 13 pixels (the average width
// of its letters, its line height). Here they grow with the font in use: a
// horizontal size by the ratio of its average letter width to 6, a vertical
// one by the ratio of its line height to 13, neither ratio below 1.
//
// Positions of the dialog templates are given in dialog units: a quarter of
// the base width across and an eighth of the base height down, converted at
// that scale and rounded to the nearest pixel, as the original framework did.
// Sizes given in pixels for texts (list columns, window sizes, points of
// painted figures) take the same scale; pictures keep their pixel sizes.

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QFontMetrics;
class QLabel;
class QString;
class QWidget;

class CDialogUnits {
public:
    // The base units of the font the geometry was laid out for.
    static constexpr int kBaseX = 6;
    static constexpr int kBaseY = 13;

    // The measure of a font: its average width over the 52 Latin letters and
    // its line height.
    explicit CDialogUnits(const QFontMetrics& metrics);
    explicit CDialogUnits(const QFont& font);
    // The measure of a window's own font.
    explicit CDialogUnits(const QWidget& widget);
    // The measure of a font of that average letter width and line height.
    CDialogUnits(double letterWidth, double lineHeight);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QPoint ToPixels(int x, int y) const { return {ToPixelsX(x), ToPixelsY(y)}; }

    // Pixels laid out for the original font, at this font.
    int ScaleX(int pixels) const;
    int ScaleY(int pixels) const;
    QSize Scale(QSize pixels) const { return {ScaleX(pixels.width()), ScaleY(pixels.height())}; }
    QPoint Scale(QPoint pixels) const { return {ScaleX(pixels.x()), ScaleY(pixels.y())}; }
    // Both corners scaled, so that neighbouring rectangles stay neighbours.
    QRect Scale(const QRect& pixels) const;

    // The template rectangle at (x, y), w by h units; its corners are
    // converted, so that rectangles that meet in units meet in pixels.
    QRect Rect(int x, int y, int w, int h) const;
    // Sets a control to the template rectangle at (x, y), w by h units.
    void Place(QWidget* widget, int x, int y, int w, int h) const;
    // A one-line label of the template at (x, y), w wide and h high.
    QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w, const char* name = nullptr,
                  int h = 10) const;

    // The ratios to the original font, each at least 1.
    double RatioX() const { return m_dRatioX; }
    double RatioY() const { return m_dRatioY; }

private:
    double m_dRatioX;
    double m_dRatioY;
};
