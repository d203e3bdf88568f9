# Every library is a Debian package; scripts/packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl openal libcurl)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 raqm harfbuzz fontconfig icu-uc icu-i18n)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)

# Their flags apply everywhere, so that one precompiled header fits every target.
include_directories(SYSTEM ${BACKENDS_INCLUDE_DIRS} ${TEXT_INCLUDE_DIRS} ${SERVER_INCLUDE_DIRS})
add_compile_options(${BACKENDS_CFLAGS_OTHER} ${SERVER_CFLAGS_OTHER})
link_libraries(fmt::fmt Threads::Threads)
