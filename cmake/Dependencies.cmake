# Every library here has its Debian package in packages.txt.
find_package(PkgConfig REQUIRED)

find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(GTest)  # ./run does without the tests

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 egl glesv2)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libpng zlib freetype2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SoundFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libcrypto libzip)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
