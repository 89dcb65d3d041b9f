# Cross-builds nira.exe for 64-bit Windows with Debian's mingw-w64 compilers
# (the posix thread model, which GoogleTest's threads need):
#
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# Everything is linked statically, so nira.exe and the tests run without the
# compiler's DLLs beside them. Only the mingw-w64 tree is searched for
# headers and libraries; Boost's headers and GoogleTest's sources come from
# the host's packages by the ways cmake/windows_host.cmake sets up.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The "-posix" compiler names hide the tool prefix from CMake's own search.
set(CMAKE_AR x86_64-w64-mingw32-ar)
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib)
set(CMAKE_STRIP x86_64-w64-mingw32-strip)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages are looked for in the mingw-w64 tree first and then where they
# lie: a project built with this file finds an unpacked nira ZIP (or any
# other Windows package) on CMAKE_PREFIX_PATH, which ONLY would re-root
# below /usr/x86_64-w64-mingw32.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
