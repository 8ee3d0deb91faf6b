// SPDX-License-Identifier: MIT
// A page beside the game as the page's script draws it: the description in JSON, measured in
// the page's face.
#pragma once

#include <string>

#include "page.h"

namespace quintel {

// How the page measures: a text's width in its face, by the browser; a length of the layout's
// pixels is one CSS pixel.
const PageMeasure& BrowserMeasure();

// The page as the script's SidePage (page.ts).
std::string PageJson(const Page& page);

}  // namespace quintel
