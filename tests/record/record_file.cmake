# SPDX-License-Identifier: MIT
# The settings file's tests (record/record_file.cpp), in folders of their own, on mounts, against
# other copies of the game and hostile files, with the other copies they start.
# The settings file's format, without a file.
add_executable(record_file_format_tests record_file_format_test.cpp)
target_link_libraries(record_file_format_tests PRIVATE record GTest::gtest_main)
gtest_discover_tests(record_file_format_tests DISCOVERY_MODE PRE_TEST)

add_executable(record_helper record_helper.cpp helper_main.cpp)
target_link_libraries(record_helper PRIVATE record game_test_support)

add_executable(record_tests
  test_main.cpp
  record_testing.cpp
  record_store_test.cpp
  record_mounted_test.cpp
  record_process_test.cpp
  record_hostile_test.cpp
)
target_link_libraries(record_tests PRIVATE record game_test_support Qt6::Core GTest::gtest)
target_compile_definitions(record_tests PRIVATE RECORD_HELPER="$<TARGET_FILE:record_helper>")
add_dependencies(record_tests record_helper)
gtest_discover_tests(record_tests DISCOVERY_MODE PRE_TEST)
