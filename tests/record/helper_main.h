// SPDX-License-Identifier: MIT
// The entry of the record's helper programs, the other copies of the game that the store's
// tests start.
#pragma once

namespace quintel::testkit {

// Runs the command that argv names and returns the program's exit code; an error that escapes
// it ends the program with code 1, its message on stderr.
int RunHelper(int argc, char** argv);

}  // namespace quintel::testkit
