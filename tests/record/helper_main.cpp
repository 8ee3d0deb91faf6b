// SPDX-License-Identifier: MIT
// The main of the record's helper programs: the command, and an escaping error as exit code 1.
#include "helper_main.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    try {
        return quintel::testkit::RunHelper(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
