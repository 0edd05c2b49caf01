# Cross build for 64-bit Windows with mingw-w64; tests run through Wine.
#
# Two thread models: the test programs are built by the posix-threads compilers (they may
# start threads through std::thread); Kestrune.exe starts none, and the win32-threads compilers
# leave winpthread and the posix parts of the C++ library out of it. So this build, with the
# posix ones, builds Kestrune.exe in a build of its own with the toolchain below
# (src/app/CMakeLists.txt), which sets KESTRUNE_THREADS to win32.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
if(NOT KESTRUNE_THREADS)
    set(KESTRUNE_THREADS posix)
    set(KESTRUNE_PRODUCT_TOOLCHAIN ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-product.cmake)
endif()
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-${KESTRUNE_THREADS})
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-${KESTRUNE_THREADS})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Test programs run under Wine in the prefix that the wrapper sets up.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/wine-run)
