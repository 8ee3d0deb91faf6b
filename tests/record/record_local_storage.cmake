# SPDX-License-Identifier: MIT
# The browser's store (record/record_local_storage.cpp), under Node with a local storage of the
# tests' own (local_storage_double.js): what it reads of any value, and what it says of storage
# that the browser refuses.
add_executable(record_local_storage_tests record_local_storage_test.cpp)
target_link_libraries(record_local_storage_tests PRIVATE record GTest::gtest_main)
target_link_options(record_local_storage_tests PRIVATE
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/local_storage_double.js")
set_property(TARGET record_local_storage_tests APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/local_storage_double.js)
gtest_discover_tests(record_local_storage_tests DISCOVERY_MODE PRE_TEST)
