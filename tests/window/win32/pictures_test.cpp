// SPDX-License-Identifier: MIT
// The card faces as the Win32 window gets them: embedded at two sizes, decoded by WIC only at the
// screen's scale and only as they are dealt; a damaged stream a clear report that ends the
// program.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "draws.h"
#include "driver.h"
#include "fakes.h"

namespace quintel {
namespace {

class EveryScale : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Scales, EveryScale, ::testing::Values(1, 2));

TEST_P(EveryScale, EveryFaceIsEmbeddedAndDecodesAtItsSize) {
    const int scale = GetParam();
    CardPictures pictures;
    for (int n = 1; n <= 52; ++n) {
        const Gdi<HBITMAP> picture = pictures.Picture(n, scale);
        BITMAP size{};
        ASSERT_NE(GetObjectW(picture.get(), sizeof size, &size), 0) << n;
        EXPECT_EQ(size.bmWidth, 71 * scale) << n;
        EXPECT_EQ(size.bmHeight, 96 * scale) << n;
        EXPECT_EQ(size.bmBitsPixel, 32) << n;
    }
}

struct BadStream {
    const char* name;
    int scale;
    std::vector<BYTE> (*data)();
    const char* message;  // a part of the report
};

void PrintTo(const BadStream& bad, std::ostream* out) { *out << bad.name; }

std::vector<BYTE> Face(int n, int scale) {
    const std::span<const BYTE> face = EmbeddedFace(n, scale);
    return {face.begin(), face.end()};
}

class BadStreams : public ::testing::TestWithParam<BadStream> {};

TEST_P(BadStreams, AreReportedWithTheCard) {
    try {
        DecodeCardFace(7, GetParam().scale, GetParam().data());
        FAIL() << "decoded";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Das Kartenbild 7 (Pik Drei)"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BadStreams,
    ::testing::Values(BadStream{"Empty", 1, [] { return std::vector<BYTE>(); }, "beschädigt"},
                      BadStream{"Garbage", 1, [] { return std::vector<BYTE>(600, 'x'); },
                                "beschädigt"},
                      BadStream{"CutShort", 1,
                                [] {
                                    std::vector<BYTE> face = Face(7, 1);
                                    face.resize(face.size() / 3);
                                    return face;
                                },
                                "beschädigt"},
                      BadStream{"LargeDrawingAtItsSize", 1, [] { return Face(7, 2); },
                                "142 × 192 Pixel groß statt 71 × 96"},
                      BadStream{"SmallDrawingAtTwiceTheSize", 2, [] { return Face(7, 1); },
                                "71 × 96 Pixel groß statt 142 × 192"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window with one face damaged: nothing is decoded before a deal, then only the faces
// dealt; the damaged one is reported, its card stays hidden, and the program ends.
TEST(Win32Pictures, ADamagedFaceIsReportedWhenDealtAndEndsTheProgram) {
    std::vector<int> faces;
    CardPictures pictures([&faces](int n, int scale) {
        faces.push_back(n);
        static const std::vector<BYTE> garbage(600, 'x');
        return n == 48 ? std::span<const BYTE>(garbage) : EmbeddedFace(n, scale);
    });
    testkit::ScriptedRandom random(testkit::kZeros);  // deals 49, 48, 47, 46, 45
    testkit::MemoryRecord store;
    InlineRecordService record(store);
    std::vector<std::string> reports;
    const TForm1* shown = nullptr;
    bool beside = false;  // the faces beside the damaged one in view when it is reported
    bool damaged = true;  // the damaged one in view then
    TForm1 form(random, record, pictures, [&](HWND, const std::wstring& message) {
        reports.push_back(ToUtf8(message));
        beside = IsWindowVisible(shown->Image(49)) != FALSE;
        damaged = IsWindowVisible(shown->Image(48)) != FALSE;
    });
    shown = &form;
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    UpdateWindow(form.Handle());
    // The start-up's frames and what follows them, the first tick's record and a paint of every
    // control, wait for no face.
    ASSERT_TRUE(testkit::PumpUntil(form, [&form] { return testkit::Text(form.Label10) == "1000"; }))
        << "the first tick's record";
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(faces.empty()) << faces.size() << " faces decoded before a deal";
    EXPECT_TRUE(reports.empty());
    testkit::Click(form, form.Button1);
    EXPECT_EQ(faces, (std::vector<int>{49, 48, 47, 46, 45}));
    ASSERT_TRUE(testkit::PumpUntil(form, [&reports] { return !reports.empty(); }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Das Kartenbild 48 (Kreuz König) ist beschädigt"), std::string::npos)
        << reports[0];
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(beside);
    EXPECT_FALSE(IsWindow(form.Handle()));
    EXPECT_EQ(form.ExitCode(), EXIT_FAILURE);
}

}  // namespace
}  // namespace quintel
