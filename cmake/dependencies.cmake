# System libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(dogflow::bullet INTERFACE IMPORTED)
target_link_libraries(dogflow::bullet INTERFACE PkgConfig::BULLET)

add_library(dogflow::gl INTERFACE IMPORTED)
target_link_libraries(dogflow::gl INTERFACE OpenGL::OpenGL OpenGL::EGL)

# stb is header-only; Debian puts it under /usr/include/stb.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
add_library(dogflow::stb INTERFACE IMPORTED)
target_include_directories(dogflow::stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(DOGFLOW_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DOGFLOW_BENCH)
  find_package(benchmark REQUIRED)
endif()
