# One folder is one target: every source file in it, linked against only what it may use.

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <vector> <fmt/format.h>)

# precompile_once(NAME HEADER...) makes a precompiled header that other targets reuse.
function(precompile_once name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

precompile_once(common_headers ${COMMON_HEADERS})

# What a player needs: the programs and the baked art, without the tests.
add_custom_target(programs)

# glimmerhall_library(NAME FOLDER [FLAT] [USES target...] [PRIVATE target...])
# Sub-folders belong to the library unless FLAT is given; a main.cpp never does.
function(glimmerhall_library name folder)
    cmake_parse_arguments(ARG "FLAT" "" "USES;PRIVATE" ${ARGN})
    if(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# glimmerhall_program(NAME MAIN_FILE target...)
function(glimmerhall_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(programs ${name})
endfunction()
