# SPDX-License-Identifier: MIT
# The browser build, compiled to WebAssembly by Debian's emscripten (its toolchain file, as
# emcmake gives it): the window as a static page whose script draws what the controller says, the
# record in the browser's local storage. The tests run under Node, the page's in headless Chromium.

# window/web; record/record_local_storage.cpp and tests/record/record_local_storage.cmake; the
# record's steps on the page's own thread (record/record_inline.cpp): the storage never waits.
set(QUINTEL_FRONT_END web)
set(QUINTEL_RECORD_STORE record_local_storage)
set(QUINTEL_RECORD_SERVICE record_inline)

# The folder that holds the whole page, ready for any static file server.
set(QUINTEL_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# Without threads: a page served by a plain static server gets no SharedArrayBuffer. Errors
# are C++ exceptions, as everywhere, in WebAssembly's own form, which is smaller than
# emscripten's by JavaScript; nothing asks a type at run time beyond them. The page's bytes
# count (the preset builds for size). The linker runs emscripten's JavaScript tools, which find
# their modules among Debian's.
add_compile_options(-fwasm-exceptions -fno-rtti)
add_link_options(-fwasm-exceptions "-sALLOW_MEMORY_GROWTH=1")
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

if(QUINTEL_BUILD_TESTS)
  # Debian ships GoogleTest's sources: built here by the same compiler, before our warnings.
  set(INSTALL_GTEST OFF)
  set(BUILD_GMOCK OFF)
  set(gtest_disable_pthreads ON)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # The tests run under Node, which takes the file system as it is. Node's own fetch would make
  # emscripten's loader fetch the .wasm as a browser does, by a URL that is a path here.
  set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
  set(QUINTEL_TEST_LINK_OPTIONS "-sNODERAWFS=1")
endif()

set(QUINTEL_PLATFORM_PARTS dist/web)
set(QUINTEL_PLATFORM_TESTS web)
