/*
 * Writes generated pictures as JPEG files in a temporary folder, reads them back, and checks the
 * pixels, the file sizes and the error texts. Flat tiles give colours that can be predicted after
 * lossy coding, while noise compresses badly and gives long compressed data. Broken inputs are
 * mostly made by cutting a well-formed file at a chosen byte. A failed write must leave no file
 * and a failed read must leave the caller's image alone, but a picture cut within its compressed
 * data is a success that also carries a warning.
 */
#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using platform::RgbImage;

namespace {

struct Rgb {
    int r, g, b;
};

// Tiles of 16 x 16 pixels, one flat colour each, so that chroma subsampling and
// the block transform leave every pixel close to its colour.
const Rgb kTiles[2][3] = {
    {{200, 30, 40}, {20, 60, 220}, {0, 0, 0}},
    {{255, 255, 255}, {40, 180, 60}, {128, 128, 128}},
};

// Stores the rows from top to bottom, three bytes per pixel, without padding between rows. The
// size is exactly three tiles by two, so the tile indices stay within kTiles: the pixel x = 20, y
// = 5 takes kTiles[0][1], which is {20, 60, 220}.
RgbImage TilePicture() {
    RgbImage image;
    image.width = 48;
    image.height = 32;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = kTiles[y / 16][x / 16];
            image.rgb.insert(image.rgb.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b)});
        }
    return image;
}

// Directory iteration has no fixed order, so the result can be compared directly only when at most
// one name is expected, as the callers here do.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(JpegTest, RoundTripKeepsSizeAndColours) {
    TempDir dir;
    // An older file under the same name makes this write a replacement, not a creation.
    WriteBytes(dir / "ABC12-1.jpg", {'o', 'l', 'd'});
    std::string error;
    ASSERT_TRUE(platform::WriteJpeg(dir / "ABC12-1.jpg", TilePicture(), 75, &error)) << error;
    std::vector<std::uint8_t> bytes = ReadBytes(dir / "ABC12-1.jpg");
    // Stops the test before the index reads below could run past a shorter vector.
    ASSERT_GE(bytes.size(), 4u);
    // FF D8 is the start-of-image marker that opens a JPEG file.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    // A single name also shows that no temporary file stayed beside the picture.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"ABC12-1.jpg"});

    RgbImage read;
    ASSERT_TRUE(platform::ReadJpeg(dir / "ABC12-1.jpg", read, &error)) << error;
    // Success alone does not prove this, since a read that succeeds with a warning fills the text
    // too.
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.width, 48);
    ASSERT_EQ(read.height, 32);
    ASSERT_EQ(read.rgb.size(), 48u * 32u * 3u);
    // Chroma is smoothed across tile borders; away from them the colours hold.
    int worst = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            // Keeps the offsets 2 to 13 in both directions, the inner 12 x 12 pixels of a tile.
            if (x % 16 < 2 || x % 16 > 13 || y % 16 < 2 || y % 16 > 13) continue;
            const Rgb& c = kTiles[y / 16][x / 16];
            // The same row-by-row layout as TilePicture: x = 2, y = 2 starts at byte (2 * 48 + 2)
            // * 3 = 294.
            const std::uint8_t* p = &read.rgb[(y * 48 + x) * 3];
            worst = std::max({worst, std::abs(p[0] - c.r), std::abs(p[1] - c.g), std::abs(p[2] - c.b)});
        }
    EXPECT_LE(worst, 8);
}

RgbImage NoisePicture() {
    RgbImage noisy;
    noisy.width = noisy.height = 64;
    // A linear congruential generator with a fixed seed, so the picture is the same on every run.
    // The unsigned arithmetic wraps at 32 bits by definition. Bits 16 to 23 are used because the
    // lowest bits of such a generator repeat quickly; the first state, 2745024, gives the byte 41.
    std::uint32_t x = 1;
    for (int i = 0; i < 64 * 64 * 3; ++i) {
        x = x * 214013 + 2531011;
        noisy.rgb.push_back(static_cast<std::uint8_t>(x >> 16));
    }
    return noisy;
}

TEST(JpegTest, QualityIsApplied) {
    RgbImage noisy = NoisePicture();
    TempDir dir;
    ASSERT_TRUE(platform::WriteJpeg(dir / "low.jpg", noisy, 10));
    ASSERT_TRUE(platform::WriteJpeg(dir / "high.jpg", noisy, 95));
    // Asks for more than a factor of two, so a quality argument that was ignored would fail here
    // with two equal sizes.
    EXPECT_LT(fs::file_size(dir / "low.jpg") * 2, fs::file_size(dir / "high.jpg"));
}

TEST(JpegTest, WriteFailuresReportAndLeaveNoFile) {
    TempDir dir;
    RgbImage wrongSize = TilePicture();
    // Leaves 4607 bytes where 48 * 32 * 3 = 4608 are needed.
    wrongSize.rgb.pop_back();
    // In the last case the buffer fits 70000 x 1 pixels exactly, so only the width can be the
    // reason for refusal.
    struct Case {
        fs::path path;
        RgbImage image;
    } cases[] = {
        {dir / "Map" / "a.jpg", TilePicture()},  // the folder does not exist
        {dir / "a.jpg", RgbImage{}},
        {dir / "b.jpg", wrongSize},
        {dir / "c.jpg", RgbImage{70000, 1, std::vector<std::uint8_t>(70000 * 3)}},  // beyond libjpeg's limit
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::WriteJpeg(c.path, c.image, 75, &error)) << c.path;
        EXPECT_FALSE(error.empty()) << c.path;
    }
    // Checked once after all the cases: neither a partial picture, a temporary file nor the absent
    // Map folder may have appeared.
    EXPECT_TRUE(Names(dir.path()).empty());
}

TEST(JpegTest, ReadFailuresReportAndKeepTheImage) {
    TempDir dir;
    WriteBytes(dir / "notes.txt", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    WriteBytes(dir / "empty.jpg", {});
    ASSERT_TRUE(platform::WriteJpeg(dir / "good.jpg", TilePicture()));
    std::vector<std::uint8_t> good = ReadBytes(dir / "good.jpg");
    // Forty bytes keep the opening marker but not the whole header, so the failure comes later
    // than for a file of another kind.
    WriteBytes(dir / "header-only.jpg", std::vector<std::uint8_t>(good.begin(), good.begin() + 40));
    fs::create_directory(dir / "folder.jpg");
    // An empty message is found in any text, so those cases only require that some error is
    // reported.
    struct Case {
        std::string name, message;
    } cases[] = {
        {"missing.jpg", "no such file"},
        {"notes.txt", "Not a JPEG file"},
        {"empty.jpg", ""},
        {"header-only.jpg", ""},
        {"folder.jpg", ""},
    };
    for (const Case& c : cases) {
        RgbImage image;
        // A marker value: a failed read that reset or partly filled the image would change it.
        image.width = 7;
        std::string error;
        EXPECT_FALSE(platform::ReadJpeg(dir / c.name, image, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(image.width, 7);
    }
}

// A file cut short within its compressed data still gives the whole picture,
// the missing part filled by libjpeg, and its warning.
TEST(JpegTest, TruncatedDataIsFilledWithAWarning) {
    TempDir dir;
    ASSERT_TRUE(platform::WriteJpeg(dir / "good.jpg", NoisePicture()));
    std::vector<std::uint8_t> good = ReadBytes(dir / "good.jpg");
    // The bound keeps the two-byte comparison inside the file. Without a marker the loop stops at
    // the last byte, and the assertion below then fails.
    std::size_t scan = 0;  // the start-of-scan marker: the compressed data follow it
    while (scan + 1 < good.size() && !(good[scan] == 0xFF && good[scan + 1] == 0xDA)) ++scan;
    ASSERT_LT(scan + 100, good.size());
    // Cuts shortly after the scan begins, about halfway through the rest, and just before the
    // two-byte end-of-image marker, where only that marker is lost.
    for (std::size_t keep : {scan + 30, (scan + good.size()) / 2, good.size() - 2}) {
        WriteBytes(dir / "cut.jpg", std::vector<std::uint8_t>(good.begin(), good.begin() + keep));
        RgbImage image;
        std::string error;
        ASSERT_TRUE(platform::ReadJpeg(dir / "cut.jpg", image, &error)) << keep << ": " << error;
        EXPECT_EQ(image.width, 64);
        EXPECT_EQ(image.height, 64);
        EXPECT_EQ(image.rgb.size(), 64u * 64u * 3u);
        // The read returns true, so this text is the only sign that part of the picture was filled
        // in.
        EXPECT_NE(error.find("Premature end"), std::string::npos) << error;
    }
}

}  // namespace
