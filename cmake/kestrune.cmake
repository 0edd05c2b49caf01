# GoogleTest: the system package for native builds; Debian's sources for the mingw build.
if(BUILD_TESTING)
    if(WIN32)
        set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endif()

# kestrune_test(NAME SOURCES... LIBS ...): one test program; ctest lists each of its cases.
function(kestrune_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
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
# Sources named *_win32.cpp or *_sim.cpp belong to the backend folders only.
function(kestrune_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC kestrune_includes ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE kestrune_includes ${ARG_DEPS})
    endif()
endfunction()
