// SPDX-License-Identifier: MIT
// The card faces of one size as the page loads them: one file, the header their JPEG streams
// share, then each stream's coded data, recoded losslessly with Huffman tables made for all of
// them together, which is what makes the file smaller than the faces are.
#pragma once

#include <string>
#include <vector>

namespace quintel {

struct FaceBundle {
    std::string data;          // the header, then the faces' data in turn, each to its end
    std::vector<int> lengths;  // the header's, then each face's
};

// The faces, each a baseline JPEG stream of one interleaved scan without restarts; all of the
// same size, components and quantisation. Throws std::runtime_error where one is not.
FaceBundle BundleFaces(const std::vector<std::string>& faces);

}  // namespace quintel
