// SPDX-License-Identifier: MIT
// The decoder reports damaged streams as JpegError, both those libjpeg rejects and those it
// would only warn about and guess its way through.
#include "jpeg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Where the first segment with this marker starts, at its 0xFF.
std::size_t Find(const Bytes& stream, unsigned char marker) {
    const unsigned char pair[] = {0xFF, marker};
    return std::search(stream.begin(), stream.end(), pair, pair + 2) - stream.begin();
}

struct Damage {
    const char* name;
    void (*apply)(Bytes&);
    const char* message;  // part of libjpeg's text, telling which of its checks caught it
};

const Damage kDamages[] = {
    {"Empty", [](Bytes& s) { s.clear(); }, "Empty input file"},
    {"NoStartOfImage", [](Bytes& s) { s[1] = 0x00; }, "Not a JPEG file"},
    {"TwelveBitFrame", [](Bytes& s) { s[Find(s, 0xC0) + 4] = 12; },
     "Unsupported JPEG data precision"},
    {"HugeFrame",
     [](Bytes& s) {
         const std::size_t sof = Find(s, 0xC0);
         const unsigned char size[] = {0x7F, 0xFF, 0x7F, 0xFF};  // 32767 x 32767
         std::copy(size, size + 4, s.begin() + sof + 5);
     },
     "picture too large"},
    // libjpeg would only warn about these, and decode on.
    {"CutInTheHeaders", [](Bytes& s) { s.resize(Find(s, 0xC4)); }, "Premature end of JPEG file"},
    {"CutInTheScan", [](Bytes& s) { s.resize(s.size() / 2); }, "Premature end of JPEG file"},
    {"JunkBeforeTheFrame",
     [](Bytes& s) {
         s.insert(s.begin() + Find(s, 0xC0), {0x12, 0x34});
     },
     "2 extraneous bytes before marker 0xc0"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStream : public testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(All, DamagedStream, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return info.param.name;
                         });

TEST_P(DamagedStream, ThrowsJpegError) {
    Bytes stream = quintel::testkit::ReadAsset("cards/01.jpg");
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
