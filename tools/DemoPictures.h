#pragma once
// Draws the pictures of the demo world: the system sheets with every cell at
// the place the views cut it from, the placeholders, the type pictures and the
// banners, as 24-bit Windows bitmaps. Sprites and marks lie on the colour key
// magenta, which is also every sheet's top-left pixel. Terrain is told apart
// by colour (sea blue, grass green, desert sand, ...), relations by the
// banner's colour, cities, armies and fleets by their shapes.

#include <QImage>

#include "DemoWorld.h"

class DemoPictures {
public:
    static constexpr QRgb kKey = 0xFFFF00FF;

    // The .bmp file of a picture.
    static rec::Bytes Draw(const DemoPicture& picture);
    // The picture itself; a null image for a name the demo does not know.
    static QImage Image(const DemoPicture& picture);
    // A 24-bit Windows bitmap of an image.
    static rec::Bytes BmpBytes(const QImage& image);
};
