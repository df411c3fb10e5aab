# Language level, warnings, build types and where the build puts its results.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(ZUBBLY_BAKE "Bake assets/ into the resource folder as part of the build" ON)
set(ZUBBLY_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources
    CACHE PATH "The folder of everything the game loads")

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")

# Records are filled by designated initialisers that leave most fields at their defaults, and
# GCC 12 sees overlaps and uninitialised reads in std::string and std::optional that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict$<SEMICOLON>-Wno-maybe-uninitialized>)
# A seed must replay the same game on every processor.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Programs look for their resources beside bin/.
if(NOT ZUBBLY_RESOURCES STREQUAL ${PROJECT_BINARY_DIR}/resources)
  file(CREATE_LINK ${ZUBBLY_RESOURCES} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
endif()
