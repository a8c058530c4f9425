# The Windows tests, which run under wine64 (these machines run no 32-bit code).
set(mingw_arch x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
