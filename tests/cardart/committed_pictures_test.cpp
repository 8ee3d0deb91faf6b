// SPDX-License-Identifier: MIT
// The committed card pictures at both sizes: their stream layout, their content, and that the
// generator still makes exactly them.
#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_files.h"
#include "jpeg_decoder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using quintel::testkit::ReadAsset;
using quintel::testkit::ReadBytes;

constexpr int kFaces = 52;

// One committed picture: the faces 0..51 and the back at index 52, drawn at `scale` pixels
// to a picture pixel.
struct Picture {
    int scale;
    int index;
};

// "01".."52" for the faces, then "back".
std::string PictureName(int index) {
    if (index == kFaces) return "back";
    return (index < 9 ? "0" : "") + std::to_string(index + 1);
}

std::string Folder(int scale) {
    return scale == 1 ? "cards/" : "cards/" + std::to_string(scale) + "x/";
}

std::string PrintName(const Picture& picture) {
    return (picture.scale == 1 ? "" : std::to_string(picture.scale) + "x/") +
           PictureName(picture.index);
}

void PrintTo(const Picture& picture, std::ostream* out) { *out << PrintName(picture); }

constexpr int kScales[] = {1, 2};

std::vector<Picture> AllPictures(int scale) {
    std::vector<Picture> pictures;
    for (int i = 0; i <= kFaces; ++i) pictures.push_back({scale, i});
    return pictures;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    for (int scale : kScales) {
        for (const Picture& picture : AllPictures(scale)) pictures.push_back(picture);
    }
    return pictures;
}

Bytes ReadPicture(const Picture& picture) {
    return ReadAsset(Folder(picture.scale) + PictureName(picture.index) + ".jpg");
}

quintel::RgbImage DecodePicture(const Picture& picture) {
    const Bytes stream = ReadPicture(picture);
    return quintel::DecodeJpeg(stream.data(), stream.size());
}

// Bytes written as hexadecimal pairs, spaces ignored.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    std::string digits;
    for (char c : text) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<unsigned char>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

// What a small marker reader sees in a stream.
struct Markers {
    std::vector<Bytes> app0, frames, scans;  // segment bodies
    std::vector<int> quantTables;            // each table's precision-and-id byte
    std::map<int, Bytes> huffmanTables;      // by class-and-id byte: code counts and symbols
    std::vector<int> others;                 // a comment, a restart interval, another frame...
    bool endsAtEndOfImage = false;           // the coded data runs on to EOI, the last two bytes
};

Markers ReadMarkers(const Bytes& stream) {
    Markers markers;
    if (stream.size() < 4 || stream[0] != 0xFF || stream[1] != 0xD8) return markers;
    std::size_t at = 2;
    for (unsigned char marker = 0;
         marker != 0xDA && at + 4 <= stream.size() && stream[at] == 0xFF;) {
        marker = stream[at + 1];
        const std::size_t length = stream[at + 2] << 8 | stream[at + 3];
        if (length < 2 || at + 2 + length > stream.size()) return markers;
        const Bytes body(stream.begin() + at + 4, stream.begin() + at + 2 + length);
        at += 2 + length;
        switch (marker) {
            case 0xE0:
                markers.app0.push_back(body);
                break;
            case 0xC0:
                markers.frames.push_back(body);
                break;
            case 0xDA:
                markers.scans.push_back(body);
                break;
            case 0xDB:  // 8-bit tables of 64 entries, one or more to a segment
                for (std::size_t t = 0; t < body.size(); t += 65)
                    markers.quantTables.push_back(body[t]);
                break;
            case 0xC4:  // one or more tables to a segment
                for (std::size_t t = 0; t + 17 <= body.size();) {
                    std::size_t symbols = 0;
                    for (int i = 1; i <= 16; ++i) symbols += body[t + i];
                    markers.huffmanTables[body[t]] =
                        Bytes(body.begin() + t + 1,
                              body.begin() + std::min(body.size(), t + 17 + symbols));
                    t += 17 + symbols;
                }
                break;
            default:
                markers.others.push_back(marker);
        }
    }
    // In coded data 0xFF stands only as FF 00, so the first marker found must be the final
    // EOI; a restart marker would stop the search early.
    while (at + 1 < stream.size() && !(stream[at] == 0xFF && stream[at + 1] != 0x00)) ++at;
    markers.endsAtEndOfImage = at + 2 == stream.size() && stream[at + 1] == 0xD9;
    return markers;
}

class CardPicture : public testing::TestWithParam<Picture> {};

INSTANTIATE_TEST_SUITE_P(All, CardPicture, testing::ValuesIn(AllPictures()),
                         [](const testing::TestParamInfo<Picture>& info) {
                             const Picture& p = info.param;
                             return (p.scale == 1 ? "" : "x" + std::to_string(p.scale) + "_") +
                                    "picture_" + PictureName(p.index);
                         });

TEST_P(CardPicture, DecodesTo71By96RgbTimesItsScale) {
    const quintel::RgbImage image = DecodePicture(GetParam());
    const int scale = GetParam().scale;
    EXPECT_EQ(image.width, 71 * scale);
    EXPECT_EQ(image.height, 96 * scale);
    EXPECT_EQ(image.pixels.size(), 71u * 96u * 3u * scale * scale);
}

// The four Huffman tables of the JPEG standard's Annex K, by class and id.
const std::map<int, Bytes> kStandardHuffmanTables = {
    {0x00,  // DC luminance: 16 code counts, then the symbols
     Hex("00 01 05 01 01 01 01 01 01 00 00 00 00 00 00 00 "
         "00 01 02 03 04 05 06 07 08 09 0a 0b")},
    {0x01,  // DC chrominance: 16 code counts, then the symbols
     Hex("00 03 01 01 01 01 01 01 01 01 01 00 00 00 00 00 "
         "00 01 02 03 04 05 06 07 08 09 0a 0b")},
    {0x10,  // AC luminance: 16 code counts, then the symbols
     Hex("00 02 01 03 03 02 04 03 05 05 04 04 00 00 01 7d "
         "01 02 03 00 04 11 05 12 21 31 41 06 13 51 61 07 22 71 14 32 81 91 a1 08 "
         "23 42 b1 c1 15 52 d1 f0 24 33 62 72 82 09 0a 16 17 18 19 1a 25 26 27 28 "
         "29 2a 34 35 36 37 38 39 3a 43 44 45 46 47 48 49 4a 53 54 55 56 57 58 59 "
         "5a 63 64 65 66 67 68 69 6a 73 74 75 76 77 78 79 7a 83 84 85 86 87 88 89 "
         "8a 92 93 94 95 96 97 98 99 9a a2 a3 a4 a5 a6 a7 a8 a9 aa b2 b3 b4 b5 b6 "
         "b7 b8 b9 ba c2 c3 c4 c5 c6 c7 c8 c9 ca d2 d3 d4 d5 d6 d7 d8 d9 da e1 e2 "
         "e3 e4 e5 e6 e7 e8 e9 ea f1 f2 f3 f4 f5 f6 f7 f8 f9 fa")},
    {0x11,  // AC chrominance: 16 code counts, then the symbols
     Hex("00 02 01 02 04 04 03 04 07 05 04 04 00 01 02 77 "
         "00 01 02 03 11 04 05 21 31 06 12 41 51 07 61 71 13 22 32 81 08 14 42 91 "
         "a1 b1 c1 09 23 33 52 f0 15 62 72 d1 0a 16 24 34 e1 25 f1 17 18 19 1a 26 "
         "27 28 29 2a 35 36 37 38 39 3a 43 44 45 46 47 48 49 4a 53 54 55 56 57 58 "
         "59 5a 63 64 65 66 67 68 69 6a 73 74 75 76 77 78 79 7a 82 83 84 85 86 87 "
         "88 89 8a 92 93 94 95 96 97 98 99 9a a2 a3 a4 a5 a6 a7 a8 a9 aa b2 b3 b4 "
         "b5 b6 b7 b8 b9 ba c2 c3 c4 c5 c6 c7 c8 c9 ca d2 d3 d4 d5 d6 d7 d8 d9 da "
         "e2 e3 e4 e5 e6 e7 e8 e9 ea f2 f3 f4 f5 f6 f7 f8 f9 fa")},
};

TEST_P(CardPicture, StreamHasTheAgreedLayout) {
    const Markers markers = ReadMarkers(ReadPicture(GetParam()));
    // JFIF, version 1.01, dots per inch, 300 x 300, no thumbnail.
    EXPECT_EQ(markers.app0, std::vector<Bytes>{Hex("4a46494600 0101 01 012c 012c 00 00")});
    // Baseline: 8-bit, 96 lines of 71 (192 of 142 at twice the size); Y 2x2 with table 0,
    // Cb and Cr 1x1 with table 1.
    const std::string_view size = GetParam().scale == 1 ? "0060 0047" : "00c0 008e";
    EXPECT_EQ(markers.frames,
              std::vector<Bytes>{Hex("08" + std::string(size) + "03 01 22 00 02 11 01 03 11 01")});
    // One scan of all three, Y with Huffman tables 0, Cb and Cr with 1; whole spectrum.
    EXPECT_EQ(markers.scans, std::vector<Bytes>{Hex("03 01 00 02 11 03 11 00 3f 00")});
    EXPECT_EQ(markers.quantTables, (std::vector{0x00, 0x01}));
    EXPECT_EQ(markers.huffmanTables, kStandardHuffmanTables);
    EXPECT_EQ(markers.others, std::vector<int>{});
    EXPECT_TRUE(markers.endsAtEndOfImage);
}

// Outside its rounded outline a card shows the window's background, #efefef in Qt's default
// palette, so that on the window its corners look round. Each corner's three picture pixels
// closest to it (x + y < 3) lie outside the arc. The compression rings around the black arc
// and the red index nearby by up to 12 steps; a white corner is 16 away.
TEST_P(CardPicture, CornersShowTheWindowBackground) {
    constexpr int kBackground = 0xef;
    constexpr int kTolerance = 12;
    const quintel::RgbImage image = DecodePicture(GetParam());
    const int scale = GetParam().scale;
    int worst = 0;
    for (int y = 0; y < 3 * scale; ++y) {
        for (int x = 0; x + y < 3 * scale; ++x) {
            for (const auto& [cx, cy] : {std::pair{x, y},
                                         {image.width - 1 - x, y},
                                         {x, image.height - 1 - y},
                                         {image.width - 1 - x, image.height - 1 - y}}) {
                for (int c = 0; c < 3; ++c) {
                    const int value = image.pixels[(cy * image.width + cx) * 3 + c];
                    worst = std::max(worst, std::abs(value - kBackground));
                }
            }
        }
    }
    EXPECT_LE(worst, kTolerance);
}

// Card red is about (200, 16, 32); the courts' gold, skin and hair stay well away from it.
bool IsRed(const unsigned char* rgb) {
    return rgb[0] >= 128 && rgb[0] > 2 * std::max(rgb[1], rgb[2]);
}

class EveryScale : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(All, EveryScale, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<int>& info) {
                             return "x" + std::to_string(info.param);
                         });

TEST_P(EveryScale, RedOnlyInHeartsAndDiamonds) {
    const int scale = GetParam();
    // About what the two small index signs alone cover.
    const int redAtLeast = 50 * scale * scale;
    for (const Picture& picture : AllPictures(scale)) {
        if (picture.index == kFaces) continue;
        const quintel::RgbImage image = DecodePicture(picture);
        int red = 0;
        for (std::size_t at = 0; at < image.pixels.size(); at += 3) red += IsRed(&image.pixels[at]);
        if (picture.index % 4 < 2) {
            EXPECT_GE(red, redAtLeast) << PrintName(picture);
        } else {
            EXPECT_EQ(red, 0) << PrintName(picture);
        }
    }
}

TEST_P(EveryScale, PicturesAreClearlyDifferentFromEachOther) {
    const int scale = GetParam();
    // Counts pixels whose colour differs strongly. The closest pairs, the spade and the club
    // of one court, differ only in four suit signs, some 35 pixels at the smaller size; a lost
    // sign or a copied picture falls far below the bound.
    const int atLeast = 24 * scale * scale;
    std::vector<quintel::RgbImage> images;
    for (const Picture& picture : AllPictures(scale)) images.push_back(DecodePicture(picture));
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
                closest =
                    PictureName(static_cast<int>(a)) + " and " + PictureName(static_cast<int>(b));
            }
        }
    }
    EXPECT_GE(fewest, atLeast) << closest;
}

// How many pixels of a 1x picture differ strongly in colour from a 2x one averaged down over
// 2 x 2 pixels.
int StronglyDiffering(const quintel::RgbImage& small, const quintel::RgbImage& large) {
    int differing = 0;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int total = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        total += large.pixels[((2 * y + dy) * large.width + 2 * x + dx) * 3 + c];
                    }
                }
                if (std::abs(total / 4 - small.pixels[(y * small.width + x) * 3 + c]) > 96) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

TEST(CardPictures, TwiceTheSizeShowsTheSameDrawing) {
    // Averaged down, a 2x picture matches its 1x one everywhere (0 pixels today), while any
    // two different pictures differ in 35 pixels or more.
    for (int index = 0; index <= kFaces; ++index) {
        EXPECT_LE(StronglyDiffering(DecodePicture({1, index}), DecodePicture({2, index})), 2)
            << PictureName(index);
    }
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
    // At each scale the pictures and their sheet; the icon as SVG, at six sizes and as the
    // Windows icon file; the installer's picture.
    EXPECT_EQ(files, 2 * (kFaces + 2) + 8 + 1);
    fs::remove_all(folder);
#endif
}

}  // namespace
