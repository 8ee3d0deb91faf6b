// SPDX-License-Identifier: MIT
// The decoder reports damaged streams as JpegError, both those libjpeg rejects and those it
// would only warn about and guess its way through.
#include "jpeg_decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* message;  // part of libjpeg's text, telling which check caught it
};

const Damage kDamages[] = {
    {"Empty", [](Bytes& s) { s.clear(); }, "Empty input file"},
    {"NoStartOfImage", [](Bytes& s) { s[1] = 0x00; }, "Not a JPEG file"},
    {"TwelveBitFrame",
     [](Bytes& s) {
         for (std::size_t at = 0; at + 4 < s.size(); ++at) {
             if (s[at] == 0xFF && s[at + 1] == 0xC0) {
                 s[at + 4] = 12;
                 return;
             }
         }
     },
     "Unsupported JPEG data precision 12"},
    // The rest only make libjpeg warn.
    {"CutInTheHeaders", [](Bytes& s) { s.resize(200); }, "Premature end of JPEG file"},
    {"CutInTheScan", [](Bytes& s) { s.resize(s.size() / 2); }, "Premature end of JPEG file"},
    {"JunkBetweenSegments",
     [](Bytes& s) {
         s.insert(s.begin() + 20, {0x12, 0x34});
     },
     "2 extraneous bytes before marker 0xdb"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStream : public testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(All, DamagedStream, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return info.param.name;
                         });

TEST_P(DamagedStream, ThrowsJpegError) {
    Bytes stream = quintel::test::ReadAsset("cards/01.jpg");
    GetParam().apply(stream);
    try {
        quintel::DecodeJpeg(stream.data(), stream.size());
        FAIL() << "decoded without complaint";
    } catch (const quintel::JpegError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

}  // namespace
