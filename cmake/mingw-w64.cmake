# Cross-building for Windows with Debian's mingw-w64:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DMINGW_ARCH=x86_64|i686 -DMINGW_THREADS=posix|win32 ...
# 64-bit programs run under Wine (wine64) in a prefix of the build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(MINGW_ARCH x86_64 CACHE STRING "x86_64 or i686")
set(MINGW_THREADS posix CACHE STRING "The compiler's thread model: posix or win32")
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_ARCH})

set(triple ${MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-${MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${triple}-g++-${MINGW_THREADS})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file on the target machine: the C++ runtime and libgcc linked in.
set(link_flags "-static-libgcc -static-libstdc++ -static")
# The 32-bit programs load on Windows 95, which refuses an image whose OS or
# subsystem version is above 4.0: pinned, not left to the linker's default.
if(MINGW_ARCH STREQUAL "i686")
  string(APPEND link_flags
    " -Wl,--major-os-version=4,--minor-os-version=0,--major-subsystem-version=4,--minor-subsystem-version=0")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link_flags}")

# The host's pkg-config must not hand its folders to the cross-build.
set(ENV{PKG_CONFIG_LIBDIR} "")

# Tests run under Wine; they are listed when ctest runs, never at build time.
set(WINE_PREFIX_FOLDER "" CACHE PATH "The Wine prefix the tests run in (default: wine/ in the build folder)")
if(NOT WINE_PREFIX_FOLDER)
  set(WINE_PREFIX_FOLDER ${CMAKE_BINARY_DIR}/wine CACHE PATH "" FORCE)
endif()
if(MINGW_ARCH STREQUAL "x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${WINE_PREFIX_FOLDER} wine64)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${WINE_PREFIX_FOLDER} wine)
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# -O2 as the Linux build has it: GCC 12 at -O3 warns falsely about string
# copies (-Wrestrict).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of release builds")
