# The browser build's libraries, built by scripts/web (scripts/web-deps.sh) from the distribution's
# source packages into SKYFLING_WEB_DEPS, under the names the desktop build finds them by. CLI11 is
# headers only: the distribution's copy is used as it is.
if(NOT SKYFLING_WEB_DEPS OR NOT EXISTS ${SKYFLING_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser build needs SKYFLING_WEB_DEPS, the libraries scripts/web builds")
endif()

function(skyfling_web_library name file include)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION ${SKYFLING_WEB_DEPS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${include})
endfunction()

skyfling_web_library(SDL2::SDL2 libSDL2.a ${SKYFLING_WEB_DEPS}/include/SDL2)
skyfling_web_library(skyfling_web_freetype libfreetype.a ${SKYFLING_WEB_DEPS}/include/freetype2)
skyfling_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a ${SKYFLING_WEB_DEPS}/include/SDL2)
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES "skyfling_web_freetype;SDL2::SDL2")
set_target_properties(skyfling_web_freetype PROPERTIES INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
skyfling_web_library(box2d::box2d libbox2d.a ${SKYFLING_WEB_DEPS}/include)
skyfling_web_library(pugixml::pugixml libpugixml.a ${SKYFLING_WEB_DEPS}/include)
skyfling_web_library(ZLIB::ZLIB libz.a ${SKYFLING_WEB_DEPS}/include)
skyfling_web_library(PNG::PNG libpng16.a ${SKYFLING_WEB_DEPS}/include)
set_target_properties(PNG::PNG PROPERTIES INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
skyfling_web_library(ebur128::ebur128 libebur128.a ${SKYFLING_WEB_DEPS}/include)

# Copied beside the build, so the compiler is never shown the host's whole include folder.
find_path(SKYFLING_CLI11_HEADERS CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT SKYFLING_CLI11_HEADERS)
  message(FATAL_ERROR "CLI11's headers are missing (libcli11-dev)")
endif()
file(COPY ${SKYFLING_CLI11_HEADERS}/CLI DESTINATION ${CMAKE_BINARY_DIR}/cli11)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/cli11)

# The page runs on one thread and its sound goes through the browser: no threads library, no ALSA.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_library(ALSA::ALSA INTERFACE IMPORTED GLOBAL)

# Its standard library lacks std::bit_cast and the floating <charconv>: every file is given them first.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/core/StdCharConv.h)
