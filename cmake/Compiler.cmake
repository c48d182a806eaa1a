set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Scores must come out the same everywhere, so no fused multiply-add. GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
option(QUAYSIDE_STRICT "Treat warnings as errors; on by default in CI" $ENV{CI})
if(QUAYSIDE_STRICT)
    add_compile_options(-Werror)
endif()

# Fuzzing: every library gets the fuzzer's coverage and the sanitizers that catch what it provokes. See tests/fuzz/.
option(QUAYSIDE_FUZZ "Build the fuzz harnesses of tests/fuzz/, which needs clang" OFF)
if(QUAYSIDE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "QUAYSIDE_FUZZ needs clang's libFuzzer: configure with the fuzz preset")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/sanitizer-ignore.txt)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# Every source below the current folder, or below the folders given.
function(quayside_sources result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Only headers that never change, so that the result is made once.
function(quayside_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
        <string> <typeindex> <unordered_map> <variant> <vector> <fmt/format.h>
        <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        ${ARGN})
endfunction()
