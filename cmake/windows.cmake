# The Windows build, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake): so far the
# standard-C++ cores, the date-time values, the program's texts and the balloon notice's picture
# and window, with their tests run under Wine.
include(cmake/host_tools.cmake)

add_subdirectory(texts)
add_subdirectory(datetime)
add_subdirectory(balloon)

if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/wine)
endif()
