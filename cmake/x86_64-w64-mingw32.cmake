# Cross-building for 64-bit Windows with Debian's mingw-w64 (the
# g++-mingw-w64-x86-64-posix package: its C++ threads are winpthreads, which
# std::thread needs). The programs run under Debian's wine64 with a prefix of
# the build's own. The "windows" preset uses it to build everything below the
# window; its long double is the x87 80-bit format, as on x86-64 Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)  # GoogleTest's project asks for C too
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(QUORVEL_MINGW_ROOT /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH ${QUORVEL_MINGW_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs nothing beside it: the C and C++ runtimes and
# winpthreads linked in, so that a player unpacks it and runs it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The prefix (wine's C: drive and registry) lives in the build folder, so that
# running a test touches nothing in the user's home. WINEDEBUG=-all keeps
# wine's own notes off the program's standard error, which the tests read.
set(QUORVEL_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env "WINEPREFIX=${QUORVEL_WINE_PREFIX}" WINEDEBUG=-all /usr/lib/wine/wine64)

# Headers-only packages of the host that the target can use as they are.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/host-headers)
