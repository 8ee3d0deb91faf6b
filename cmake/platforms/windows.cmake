# SPDX-License-Identifier: MIT
# The Windows build, cross-built with mingw-w64 (cmake/mingw-w64-i686.cmake), its tests run under
# Wine in the build's own prefix: the window on the Win32 API, the record in the registry, the
# program's icon, version information, zip and installer.

# window/win32 and tests/window/win32; record/record_registry.cpp and
# tests/record/record_registry.cmake; the record's steps on a thread beside the window
# (record/record_worker.cpp), since the registry's mutex may wait on other copies.
set(QUINTEL_FRONT_END win32)
set(QUINTEL_RECORD_STORE record_registry)
set(QUINTEL_RECORD_STORE_LIBRARIES advapi32)
set(QUINTEL_RECORD_SERVICE record_worker)
find_package(Threads REQUIRED)
set(QUINTEL_RECORD_SERVICE_LIBRARIES Threads::Threads)

enable_language(RC)  # the program's resources: its manifest and its card faces
set(QUINTEL_PLATFORM_PARTS dist/windows)

if(QUINTEL_BUILD_TESTS)
  # Debian ships GoogleTest for Windows only as its sources: built here by the same compiler,
  # before our warnings and definitions are switched on.
  set(INSTALL_GTEST OFF)
  set(BUILD_GMOCK OFF)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # ctest makes the Wine prefix ready before it lists the tests (tests/wine_prefix.cmake.in).
  configure_file(${PROJECT_SOURCE_DIR}/tests/wine_prefix.cmake.in wine_prefix.cmake @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_CURRENT_BINARY_DIR}/wine_prefix.cmake)
endif()
# Every source that includes windows.h gets its lean part, without the min and max macros.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)

# tests/e2e: the program plays under Wine, in the build's Wine prefix, and its window's texts are
# read back by window_texts.exe. It uses the record in that prefix and its desktop.
function(quintel_program_tests)
  add_executable(window_texts window_texts.cpp)
  add_test(NAME e2e_play_wine
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/play_test.sh --wine $<TARGET_FILE:quintel>
      $<TARGET_FILE:window_texts> ${QUINTEL_WINDOWS_ARCH} ${QUINTEL_WINE_PREFIX})
  set_tests_properties(e2e_play_wine PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
    RESOURCE_LOCK "${QUINTEL_LOCK_RECORD};${QUINTEL_LOCK_DESKTOP}")
endfunction()

# tests/package: the zip and the installer, installed, started and uninstalled under Wine.
function(quintel_package_tests)
  add_test(NAME package_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_package_test.sh ${CMAKE_BINARY_DIR}
      ${PROJECT_VERSION} $<TARGET_FILE:window_texts> ${QUINTEL_WINDOWS_ARCH})
  set_tests_properties(package_windows PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
    RESOURCE_LOCK "${QUINTEL_LOCK_RECORD};${QUINTEL_LOCK_DESKTOP}")
endfunction()

# Debian has no Google Benchmark for Windows: bench has only the start-up references here.

# bench/startup: the smallest Win32 window, and the game's window without the game: its controls
# from the window's description, under the game's own manifest.
function(quintel_startup_references)
  add_executable(win32_reference WIN32 win32_reference.cpp)
  add_executable(win32_controls_reference WIN32 win32_reference.cpp
    ${PROJECT_SOURCE_DIR}/window/win32/quintel.rc)
  target_compile_definitions(win32_controls_reference PRIVATE QUINTEL_ALL_CONTROLS)
  target_include_directories(win32_controls_reference PRIVATE ${PROJECT_SOURCE_DIR}/window/win32)
  target_link_libraries(win32_controls_reference PRIVATE window_layout comctl32)
endfunction()
