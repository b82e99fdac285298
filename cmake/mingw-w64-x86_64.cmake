# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (POSIX threads, for
# std::thread and the C++ runtime's mutexes). The SDK prefix (Qt, the picture libraries and
# ImageMagick built for Windows) is the only place where libraries and packages are looked for.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVOLUX_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TAVOLUX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVOLUX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVOLUX_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${TAVOLUX_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVOLUX_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

if(NOT TAVOLUX_MINGW_SDK AND DEFINED ENV{TAVOLUX_MINGW_SDK})
    set(TAVOLUX_MINGW_SDK $ENV{TAVOLUX_MINGW_SDK})
endif()
# Try-compile projects get the toolchain again and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVOLUX_MINGW_SDK)
set(CMAKE_FIND_ROOT_PATH /usr/${TAVOLUX_MINGW_TRIPLET} ${TAVOLUX_MINGW_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the SDK's files, and takes the prefix from where they lie, so that a copy of
# the SDK unpacked elsewhere still works.
set(ENV{PKG_CONFIG_LIBDIR} "${TAVOLUX_MINGW_SDK}/lib/pkgconfig:${TAVOLUX_MINGW_SDK}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --define-prefix)
