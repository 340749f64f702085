# Language level, warnings, sanitizers and the tools that make rebuilds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pipe)
# Source paths in __FILE__ and the debug information are relative to the checkout: the compiler cache shares objects
# between checkouts, and a failure should never name a file of another one. The compiler is given them relative to
# the build folder (below), or absolute where no cache runs; both spellings lose the checkout's part.
file(RELATIVE_PATH TALLOWFERN_ROOT_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "(.)/$" "\\1" TALLOWFERN_ROOT_FROM_BUILD "${TALLOWFERN_ROOT_FROM_BUILD}")
if(NOT TALLOWFERN_ROOT_FROM_BUILD)
    set(TALLOWFERN_ROOT_FROM_BUILD .)
endif()
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${TALLOWFERN_ROOT_FROM_BUILD}/=)

option(TALLOWFERN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TALLOWFERN_SANITIZE)
    # The sanitizers' checks, added to every function, leave g++ 12 unable to follow which values are set.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths and these relaxations let checkouts share results, precompiled headers included. The cache only
    # hashes paths as relative ones: the compiler must be given them so, or what it records of them names the
    # checkout that compiled first.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile-relative.sh ${CMAKE_SOURCE_DIR}
        ${TALLOWFERN_ROOT_FROM_BUILD} env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
