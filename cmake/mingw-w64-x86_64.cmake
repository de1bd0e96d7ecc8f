# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix thread model is
# the one Qt builds with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Libraries and headers come from the MinGW sysroot and the cross-built Qt only; the
# programs that run during the build (moc, uic, rcc) are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(DEFINED ENV{LESSON_QT_WINDOWS})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{LESSON_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
