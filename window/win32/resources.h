// SPDX-License-Identifier: MIT
// The program's resource numbers, shared by its resource script and its code.
#pragma once

// The card face n (1..52) drawn at scale 1 or 2 is the RCDATA resource 1000 × scale + n, as
// CMakeLists.txt numbers them.
#define QUINTEL_FACE_BASE 1000
