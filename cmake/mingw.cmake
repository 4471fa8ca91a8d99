# Cross-compiles with Debian's MinGW-w64. The presets set MINGW_PROCESSOR to i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_PROCESSOR})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_PROCESSOR)

# GoogleTest needs the "posix" flavour's <mutex>.
set(CMAKE_C_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-windres)

# Found on the PATH that scripts/with-wine sets up.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
