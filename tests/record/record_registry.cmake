# SPDX-License-Identifier: MIT
# The registry store's tests (record/record_registry.cpp), with other copies of the game that race
# for the record or die holding its lock.
add_executable(record_registry_helper record_registry_helper.cpp helper_main.cpp)
target_link_libraries(record_registry_helper PRIVATE record)
add_executable(record_registry_tests record_registry_test.cpp)
target_link_libraries(record_registry_tests PRIVATE record game_test_support GTest::gtest_main)
add_dependencies(record_registry_tests record_registry_helper)
# Every test uses the one key of the build's Wine prefix: they run one at a time.
gtest_discover_tests(record_registry_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES RESOURCE_LOCK ${QUINTEL_LOCK_RECORD})
