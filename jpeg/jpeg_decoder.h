// SPDX-License-Identifier: MIT
// Decoding a JPEG stream held in memory, with errors and warnings reported, never fatal.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace quintel {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // width * height * 3 bytes, row by row, R G B
};

// Throws JpegError on a corrupt or truncated stream and on any decoder warning.
RgbImage DecodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace quintel
