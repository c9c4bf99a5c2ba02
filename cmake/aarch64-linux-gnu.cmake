# Cross-building for ARM64 Linux with Debian's g++-aarch64-linux-gnu, the
# programs and tests run through qemu-aarch64 (Debian's qemu-user) with the
# target's C library from /usr/aarch64-linux-gnu. The "aarch64" preset uses
# it to build and test the part without the window on a machine whose long
# double is not the x87 format: the software extended type.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)  # GoogleTest's project asks for C too
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(QUORVEL_AARCH64_ROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${QUORVEL_AARCH64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${QUORVEL_AARCH64_ROOT})

# Headers-only packages of the host that the target can use as they are.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cross)
