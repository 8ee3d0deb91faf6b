# SPDX-License-Identifier: MIT
# The Linux build: the window on Qt Widgets, the record in a settings file of the store's own; and
# what Debian has no Qt, libjpeg or Google Benchmark for Windows to build anywhere else: the
# pictures' decoder, the card art and odds tools, the Debian package, the benchmarks of the game
# and the checks over the sources.

# window/qt and tests/window/qt; record/record_file.cpp, with the settings file's format, and
# tests/record/record_file.cmake; the record's steps on a thread beside the window (record/record_worker.cpp), since the file and its
# lock may wait on the disk and on other copies.
set(QUINTEL_FRONT_END qt)
set(QUINTEL_RECORD_STORE record_file)
set(QUINTEL_RECORD_STORE_SOURCES record_file_format.cpp)
set(QUINTEL_RECORD_SERVICE record_worker)
find_package(Threads REQUIRED)
set(QUINTEL_RECORD_SERVICE_LIBRARIES Threads::Threads)

if(QUINTEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)
find_package(X11 REQUIRED)
qt_standard_project_setup()
# No class of ours declares Q_OBJECT or comes from a .ui file: every connection is a function
# pointer or a lambda, so moc and uic have nothing to do.
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)
# Every library the programs link is the system's or built into them, so they need no run-time
# search path: Qt's set-up gives the installed program one beside itself, and the build tree's
# had empty entries, which have the loader look in the current folder first.
set(CMAKE_SKIP_RPATH ON)

# The folders only this build has, and their tests' folders under tests/.
set(QUINTEL_PLATFORM_PARTS jpeg dist)
if(QUINTEL_BUILD_CARDART)
  list(APPEND QUINTEL_PLATFORM_PARTS tools/cardart)
endif()
if(QUINTEL_BUILD_ODDS)
  list(APPEND QUINTEL_PLATFORM_PARTS tools/odds)
endif()
set(QUINTEL_PLATFORM_TESTS cardart jpeg tree)

# tests/e2e: the real program under a virtual X display, and its installation.
function(quintel_program_tests)
  add_test(NAME e2e_play COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/play_test.sh $<TARGET_FILE:quintel>)
  set_tests_properties(e2e_play PROPERTIES TIMEOUT 300)
  add_test(NAME e2e_slow_disk
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/slow_disk_test.sh $<TARGET_FILE:quintel>)
  set_tests_properties(e2e_slow_disk PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  add_test(NAME e2e_install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
endfunction()

# tests/package: the Debian package, made from the sources and started from its unpacked files,
# and the set-up's word to a user who cannot install, checked as the user nobody.
function(quintel_package_tests)
  add_test(NAME package_deb
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh
      ${CMAKE_CURRENT_BINARY_DIR}/build ${PROJECT_VERSION})
  set_tests_properties(package_deb PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
  add_test(NAME package_setup COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/setup_test.sh)
  set_tests_properties(package_setup PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# bench: the game's benchmarks, and the window's event loop while the record waits on a slow
# disk with a raise on the real store; the tests keep them building and running, their figures
# are read by hand, never asserted.
function(quintel_benchmarks)
  find_package(benchmark REQUIRED)
  add_executable(game_bench game_bench.cpp)
  target_link_libraries(game_bench PRIVATE game_test_support window_layout benchmark::benchmark)
  add_executable(record_stall_bench record_stall_bench.cpp)
  target_link_libraries(record_stall_bench PRIVATE quintel_window game_test_support
    benchmark::benchmark)
  if(QUINTEL_BUILD_TESTS)
    add_test(NAME game_bench_runs COMMAND game_bench --benchmark_min_time=0.01)
    add_test(NAME record_stall_bench_runs
      COMMAND record_stall_bench --benchmark_filter=ClickToRecordShown --benchmark_min_time=0.01)
  endif()
endfunction()

# bench/startup: the smallest Qt window, and the tool that measures a program from outside.
function(quintel_startup_references)
  add_executable(startup_reference reference.cpp)
  target_link_libraries(startup_reference PRIVATE Qt6::Widgets)
  add_executable(first_frame first_frame.cpp)
  target_link_libraries(first_frame PRIVATE X11::X11 X11::Xdamage)
endfunction()
