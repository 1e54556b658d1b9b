# Cross-compiles for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; the
# programs built run here under qemu-user's qemu-aarch64, which CTest uses to
# run the tests. A dynamically linked program takes its libraries from the
# cross toolchain's root; the tests are linked statically (the aarch64
# preset), so that arm64 libraries installed by multiarch, of another build
# of the C library, cannot mix with them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /usr/aarch64-linux-gnu)
