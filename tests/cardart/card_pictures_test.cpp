// SPDX-License-Identifier: MIT
// The committed card pictures: their stream layout, their content, and that the generator
// still makes exactly them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "asset_files.h"
#include "jpeg_decoder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using quintel::test::ReadAsset;
using quintel::test::ReadBytes;

constexpr int kFaces = 52;

// "01".."52" for the faces, then "back".
std::string PictureName(int index) {
    if (index == kFaces) return "back";
    return (index < 9 ? "0" : "") + std::to_string(index + 1);
}

std::vector<int> AllPictures() {
    std::vector<int> indexes(kFaces + 1);
    for (int i = 0; i <= kFaces; ++i) indexes[i] = i;
    return indexes;
}

Bytes ReadPicture(int index) { return ReadAsset("cards/" + PictureName(index) + ".jpg"); }

quintel::RgbImage DecodePicture(int index) {
    const Bytes stream = ReadPicture(index);
    return quintel::DecodeJpeg(stream.data(), stream.size());
}

Bytes Hex(const char* text) {
    Bytes bytes;
    for (; text[0] && text[1]; text += 2)
        bytes.push_back(std::stoi(std::string(text, 2), nullptr, 16));
    return bytes;
}

// The marker segments in front of the scan, and where the scan's coded data ends.
struct Layout {
    std::vector<std::pair<unsigned char, Bytes>> segments;
    bool endsWithEndOfImage = false;
};

Layout ReadLayout(const Bytes& stream) {
    Layout layout;
    if (stream.size() < 4 || stream[0] != 0xFF || stream[1] != 0xD8) return layout;
    std::size_t at = 2;
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        const unsigned char marker = stream[at + 1];
        const std::size_t length = stream[at + 2] << 8 | stream[at + 3];
        if (length < 2 || at + 2 + length > stream.size()) return layout;
        layout.segments.emplace_back(
            marker, Bytes(stream.begin() + at + 4, stream.begin() + at + 2 + length));
        at += 2 + length;
        if (marker == 0xDA) break;
    }
    // Coded data holds 0xFF only as FF 00; the first real marker after it must be the end.
    while (at + 1 < stream.size() && !(stream[at] == 0xFF && stream[at + 1] != 0x00)) ++at;
    layout.endsWithEndOfImage = at + 2 == stream.size() && stream[at + 1] == 0xD9;
    return layout;
}

class CardPicture : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(All, CardPicture, testing::ValuesIn(AllPictures()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "picture_" + PictureName(info.param);
                         });

TEST_P(CardPicture, DecodesTo71By96Rgb) {
    const quintel::RgbImage image = DecodePicture(GetParam());
    EXPECT_EQ(image.width, 71);
    EXPECT_EQ(image.height, 96);
    EXPECT_EQ(image.pixels.size(), 71u * 96u * 3u);
}

TEST_P(CardPicture, StreamHasTheAgreedLayout) {
    // JFIF 1.01, 300 x 300 dots per inch, no thumbnail.
    const Bytes jfif =
        Hex("4a46494600"
            "0101"
            "01"
            "012c012c"
            "0000");
    // 8-bit, 96 x 71, Y 2x2 table 0, Cb and Cr 1x1 table 1.
    const Bytes frame =
        Hex("08"
            "0060"
            "0047"
            "03"
            "012200"
            "021101"
            "031101");
    // One scan over all three components, full spectrum, no successive approximation.
    const Bytes scan =
        Hex("03"
            "0100"
            "0211"
            "0311"
            "003f00");
    // The four tables of the JPEG standard's Annex K, by class and destination.
    const std::map<int, Bytes> standardHuffman = {
        {0x00, Hex("00010501010101010100000000000000000102030405060708090a0b")},
        {0x01, Hex("00030101010101010101010000000000000102030405060708090a0b")},
        {0x10, Hex("0002010303020403050504040000017d01020300041105122131410613516107227114328191a10"
                   "82342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748"
                   "494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969"
                   "798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9da"
                   "e1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa")},
        {0x11, Hex("0002010204040304070504040001027700010203110405213106124151076171132232810814429"
                   "1a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a4344454647"
                   "48494a535455565758595a636465666768696a737475767778797a82838485868788898a9293949"
                   "5969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8"
                   "d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa")},
    };

    const Layout layout = ReadLayout(ReadPicture(GetParam()));
    std::vector<Bytes> app0, frames, scans;
    std::vector<int> quantTables;
    std::map<int, Bytes> huffman;
    std::vector<int> others;
    for (const auto& [marker, body] : layout.segments) {
        switch (marker) {
            case 0xE0:
                app0.push_back(body);
                break;
            case 0xC0:
                frames.push_back(body);
                break;
            case 0xDA:
                scans.push_back(body);
                break;
            case 0xDB:  // 8-bit tables of 64 entries each, several to a segment
                for (std::size_t at = 0; at < body.size(); at += 65)
                    quantTables.push_back(body[at]);
                break;
            case 0xC4:
                for (std::size_t at = 0; at + 17 <= body.size();) {
                    std::size_t count = 0;
                    for (int i = 1; i <= 16; ++i) count += body[at + i];
                    huffman[body[at]] =
                        Bytes(body.begin() + at + 1, body.begin() + at + 17 + count);
                    at += 17 + count;
                }
                break;
            default:
                others.push_back(marker);  // a comment, a restart interval, another frame
        }
    }
    EXPECT_EQ(app0, std::vector<Bytes>{jfif});
    EXPECT_EQ(frames, std::vector<Bytes>{frame});
    EXPECT_EQ(scans, std::vector<Bytes>{scan});
    EXPECT_EQ(quantTables, (std::vector<int>{0, 1}));
    EXPECT_EQ(huffman, standardHuffman);
    EXPECT_EQ(others, std::vector<int>{});
    EXPECT_TRUE(layout.endsWithEndOfImage);
}

// Card red is about (200, 16, 32); the courts' gold, skin and hair stay well away from it.
bool IsRed(const unsigned char* rgb) {
    return rgb[0] >= 128 && rgb[0] > 2 * std::max(rgb[1], rgb[2]);
}

TEST(CardFaces, RedOnlyInHeartsAndDiamonds) {
    constexpr int kRedAtLeast = 50;  // about what the two small index signs alone cover
    for (int index = 0; index < kFaces; ++index) {
        const quintel::RgbImage image = DecodePicture(index);
        int red = 0;
        for (std::size_t at = 0; at < image.pixels.size(); at += 3) red += IsRed(&image.pixels[at]);
        if (index % 4 < 2) {
            EXPECT_GE(red, kRedAtLeast) << PictureName(index);
        } else {
            EXPECT_EQ(red, 0) << PictureName(index);
        }
    }
}

TEST(CardPictures, AreClearlyDifferentFromEachOther) {
    // Counts pixels whose colour differs strongly. The closest pairs, the spade and the club
    // of one court, differ only in four suit signs, some 35 pixels; a lost sign or a copied
    // picture falls far below the bound.
    constexpr int kAtLeast = 24;
    std::vector<quintel::RgbImage> images;
    for (int index : AllPictures()) images.push_back(DecodePicture(index));
    int fewest = static_cast<int>(images[0].pixels.size());
    std::string closest;
    for (std::size_t a = 0; a < images.size(); ++a) {
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            int differing = 0;
            for (std::size_t at = 0; at + 3 <= images[a].pixels.size(); at += 3) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(images[a].pixels[at + c] - images[b].pixels[at + c]) > 96) {
                        ++differing;
                        break;
                    }
                }
            }
            if (differing < fewest) {
                fewest = differing;
                closest = PictureName(a) + " and " + PictureName(b);
            }
        }
    }
    EXPECT_GE(fewest, kAtLeast) << closest;
}

TEST(CardArtGenerator, ReproducesTheCommittedFiles) {
#ifndef QUINTEL_CARDART
    GTEST_SKIP()
        << "the card art generator is not built (configure with -DQUINTEL_BUILD_CARDART=ON)";
#else
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "quintel-cardart-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string command = std::string("'") + QUINTEL_CARDART + "' '" + folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const fs::path relative = fs::relative(entry.path(), folder);
        EXPECT_TRUE(ReadBytes(entry.path()) == ReadAsset(relative)) << relative << " differs";
    }
    EXPECT_EQ(files, kFaces + 1 + 3);  // the pictures, the sheet and the icon in two forms
    fs::remove_all(folder);
#endif
}

}  // namespace
