# The Windows build, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake): so far the
# standard-C++ cores, the date-time values, the program's texts, the Win32 front end of the
# user interface and the main window with its own handlers, and the program's resources, with
# their tests run under Wine.
include(cmake/host_tools.cmake)
enable_language(RC)

add_subdirectory(texts)
add_subdirectory(datetime)
add_subdirectory(ui)
add_subdirectory(alarm)
# The program's resources, and the program once the services that its events reach are built
# for Windows too.
add_subdirectory(app)

if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/wine)
endif()

# The Windows floor and the bench that measures the program against it under Wine
# (build-windows/bench/wine_side_by_side).
if(ALARM_BENCH)
  add_subdirectory(bench/floor)
  set(OURS ${CMAKE_BINARY_DIR}/app/zorvek-alarm-clock.exe)
  set(FLOOR ${CMAKE_BINARY_DIR}/bench/floor/floor_clock.exe)
  get_target_property(TIME_TO_MAP time_to_map IMPORTED_LOCATION)
  set(WINE_PREFIX ${PROJECT_SOURCE_DIR}/tests/wine/wine_prefix.sh)
  set(PRIVATE_DESKTOP ${PROJECT_SOURCE_DIR}/tests/e2e/private_desktop.sh)
  file(STRINGS ${PROJECT_SOURCE_DIR}/texts/texts.txt title_line REGEX "^标题 = " ENCODING UTF-8)
  string(REGEX REPLACE "^标题 = " "" TITLE "${title_line}")
  configure_file(bench/wine_side_by_side.in ${CMAKE_BINARY_DIR}/bench/wine_side_by_side @ONLY)
endif()
