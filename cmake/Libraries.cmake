find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(PACKAGES REQUIRED
    sdl2 SDL2_image glesv2 fmt freetype2 harfbuzz fontconfig gmp libcrypto sqlite3 yaml-cpp)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# One set of flags for every target, so that they can all share a precompiled header.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(libraries SYSTEM INTERFACE ${PACKAGES_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(libraries INTERFACE ${PACKAGES_LIBRARIES} unibreak Recast Detour Threads::Threads)
