// SPDX-License-Identifier: MIT
// Runs the Win32 window tests on one thread with COM, as the program runs its window.
#include <gtest/gtest.h>
#include <objbase.h>

int main(int argc, char* argv[]) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
