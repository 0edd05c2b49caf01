# GoogleTest: the system package for native builds; Debian's sources for the mingw build.
if(BUILD_TESTING)
    if(WIN32)
        set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
        if(NOT TARGET GTest::gtest_main)
            add_library(GTest::gtest ALIAS gtest)
            add_library(GTest::gtest_main ALIAS gtest_main)
        endif()
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endif()

# Kestrune.exe is one static file a user copies anywhere, so the Windows build is made for
# size (-Oz: the shorter of two instruction sequences even where it is a little slower; the
# program's own code is a small part of what playing costs): every function and datum in its
# own section, and the linker keeps only what the entry reaches. The product's own code has no exceptions, RTTI or unwind tables (nothing in it
# throws, catches or asks a type; unwind tables would also keep every function alive, since
# the linker keeps them all), and its function-local statics are built on the one
# user-interface thread. The test programs keep the compiler's defaults.
#
# Without RTTI, the control block std::make_shared builds compares type tags through a
# function of libstdc++ whose object file holds the library's whole exception, type-info and
# thread-guard machinery (18 KB of the executable). The product therefore makes its shared
# pointers from new (std::shared_ptr<T>(new T(...))), which keeps all of that out.
#
# -fno-ipa-sra: in C++20 each file instantiates std::string's members itself (the library's
# ready-made ones serve C++17 and earlier), and the linker keeps one copy of each; the
# parameter rewriting of -fipa-sra would instead give every file private clones of them
# (std::string's allocation, moves and copies a dozen times over, 7.5 KB in all).
if(WIN32)
    set(CMAKE_C_FLAGS_RELEASE "-Oz -fno-ipa-sra -DNDEBUG")
    set(CMAKE_CXX_FLAGS_RELEASE "-Oz -fno-ipa-sra -DNDEBUG")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
    # Reproducible: two builds of one commit, in any folders at any times, give the same bytes.
    # The linker would stamp the PE header with the time of the link; and no build folder may
    # reach the objects (through __FILE__ or debug info) under its own name.
    add_link_options(-Wl,--no-insert-timestamp)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                        -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
    set(KESTRUNE_PRODUCT_OPTIONS -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-threadsafe-statics)
    # Kestrune.exe's own build is optimised as one program at the link: the compiler then sees
    # every caller of a function, inlines the ones called once, drops the parameters and
    # branches no caller uses, and merges the same code made in several files (13% of the
    # executable). In one partition: mingw-w64's GCC 12 fails with an internal error
    # (binds_to_current_def_p) when it splits the program to optimise it in parallel. The test
    # programs are built without it, for a fast build.
    if(KESTRUNE_THREADS STREQUAL "win32")
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
        add_link_options(-flto-partition=one)
    endif()
else()
    set(KESTRUNE_PRODUCT_OPTIONS "")
endif()

set(KESTRUNE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/delay_imports.cmake)

# kestrune_test(NAME SOURCES... LIBS ...): one test program; ctest lists each of its cases.
function(kestrune_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    # A failed comparison prints the program's values by their contents (tests/support).
    target_compile_options(${name} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/printers.h")
    if(WIN32)
        target_link_options(${name} PRIVATE -static)
        # Listing the cases would run each program under Wine at build time; one ctest entry
        # per program keeps the build fast and still reports every failing case.
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
    endif()
endfunction()

# kestrune_library(NAME DEPS ...): a static library of every .cpp in the calling folder.
# Sources named *_win32.cpp or *_sim.cpp belong to the backend folders only; main.cpp and
# program_failures.cpp belong to the executable alone.
function(kestrune_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|program_failures)\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC kestrune_includes ${ARG_DEPS})
        target_compile_options(${name} PRIVATE ${KESTRUNE_PRODUCT_OPTIONS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE kestrune_includes ${ARG_DEPS})
    endif()
endfunction()
