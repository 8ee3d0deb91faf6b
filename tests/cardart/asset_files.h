// SPDX-License-Identifier: MIT
// Reading the committed asset files the tests look at.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace quintel::testkit {

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<unsigned char> ReadAsset(const std::filesystem::path& relative) {
    return ReadBytes(std::filesystem::path(QUINTEL_ASSETS) / relative);
}

}  // namespace quintel::testkit
