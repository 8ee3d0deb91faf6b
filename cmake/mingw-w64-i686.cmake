# SPDX-License-Identifier: MIT
# Cross-builds for Windows with Debian's mingw-w64 (posix threads) and runs what it builds under
# Wine: ctest and gtest_discover_tests start every exe through the emulator, always in the
# build's own Wine prefix, so that no test touches the registry of the player's Wine. The emulator
# makes the prefix ready, and its server, before the program starts (scripts/wine_prefix.sh).
# QUINTEL_MINGW names the target: i686-w64-mingw32, the 32-bit game that ships, or
# x86_64-w64-mingw32, the same sources as 64-bit exes under 64-bit Wine, for machines whose
# kernel runs no 32-bit program (the preset windows64).
set(QUINTEL_MINGW i686-w64-mingw32 CACHE STRING
  "mingw-w64's target: i686-w64-mingw32 or x86_64-w64-mingw32")
# The checks of the compiler build their own projects with this file: they get the same target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUINTEL_MINGW)
if(QUINTEL_MINGW STREQUAL x86_64-w64-mingw32)
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
  set(QUINTEL_WINDOWS_ARCH win64)
elseif(QUINTEL_MINGW STREQUAL i686-w64-mingw32)
  set(CMAKE_SYSTEM_PROCESSOR x86)
  set(QUINTEL_WINDOWS_ARCH win32)
else()
  message(FATAL_ERROR "QUINTEL_MINGW is ${QUINTEL_MINGW}: i686-w64-mingw32 or x86_64-w64-mingw32")
endif()
set(CMAKE_SYSTEM_NAME Windows)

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
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_prefix.sh
  ${QUINTEL_WINDOWS_ARCH} ${QUINTEL_WINE_PREFIX} wine)
