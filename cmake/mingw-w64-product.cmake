# Kestrune.exe's own cross build (see mingw-w64.cmake): the win32-threads compilers.
set(KESTRUNE_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
