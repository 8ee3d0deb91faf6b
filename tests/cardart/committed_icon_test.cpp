// SPDX-License-Identifier: MIT
// The committed Windows files: the icon, whose directory names the four sizes, each entry
// lying inside the file as the picture of that size; the installer's picture, a bitmap of the
// size its pages show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t At(const Bytes& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
    return value;
}

TEST(CommittedIcon, HoldsFourSizesSmallAsBitmapsLargeAsThePng) {
    const Bytes ico = quintel::testkit::ReadAsset("icon/quintel.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(At(ico, 0, 2), 0u);
    EXPECT_EQ(At(ico, 2, 2), 1u);  // an icon
    ASSERT_EQ(At(ico, 4, 2), 4u);
    const int sizes[] = {16, 32, 48, 256};
    for (int i = 0; i < 4; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int size = sizes[i];
        SCOPED_TRACE(std::to_string(size) + " px");
        EXPECT_EQ(ico.at(entry) == 0 ? 256 : ico.at(entry), size);
        EXPECT_EQ(ico.at(entry + 1) == 0 ? 256 : ico.at(entry + 1), size);
        EXPECT_EQ(At(ico, entry + 6, 2), 32u);  // bits per pixel
        const std::uint32_t length = At(ico, entry + 8, 4), offset = At(ico, entry + 12, 4);
        ASSERT_LE(std::uint64_t{offset} + length, ico.size());
        const Bytes image(ico.begin() + offset, ico.begin() + offset + length);
        if (size == 256) {
            EXPECT_TRUE(image == quintel::testkit::ReadAsset("icon/quintel-256.png"));
            continue;
        }
        // A bitmap header of twice the height, the colours, then a mask of rows of four bytes.
        EXPECT_EQ(At(image, 0, 4), 40u);
        EXPECT_EQ(At(image, 4, 4), std::uint32_t(size));
        EXPECT_EQ(At(image, 8, 4), std::uint32_t(2 * size));
        EXPECT_EQ(At(image, 14, 2), 32u);
        EXPECT_EQ(length, 40u + size * size * 4 + size * ((size + 31) / 32 * 4));
    }
}

TEST(CommittedInstallerPicture, IsAnUncompressedBitmapOf164By314) {
    const Bytes bmp = quintel::testkit::ReadAsset("installer/welcome.bmp");
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.at(0), 'B');
    EXPECT_EQ(bmp.at(1), 'M');
    EXPECT_EQ(At(bmp, 2, 4), bmp.size());
    EXPECT_EQ(At(bmp, 14, 4), 40u);  // the header every Windows reads
    EXPECT_EQ(At(bmp, 18, 4), 164u);
    EXPECT_EQ(At(bmp, 22, 4), 314u);  // positive: bottom row first
    EXPECT_EQ(At(bmp, 28, 2), 24u);   // bits per pixel
    EXPECT_EQ(At(bmp, 30, 4), 0u);    // uncompressed
    // The rows, each padded to four bytes, fill the file after the headers.
    EXPECT_EQ(bmp.size(), At(bmp, 10, 4) + 314u * ((164u * 3 + 3) / 4 * 4));
}

}  // namespace
