# SPDX-License-Identifier: MIT
# Cross-builds for 32-bit Windows with Debian's mingw-w64 (posix threads) and runs what it builds
# under Wine: ctest and gtest_discover_tests start every exe through the emulator, always in the
# build's own Wine prefix, so that no test touches the registry of the player's Wine. The emulator
# makes the prefix ready, and its server, before the program starts (scripts/wine_prefix.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(QUINTEL_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QUINTEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUINTEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUINTEL_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUINTEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the threads library linked in: an exe needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(QUINTEL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_prefix.sh ${QUINTEL_WINE_PREFIX} wine)
