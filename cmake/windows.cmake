# The Windows build, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake): the program with
# its resources, its installer and portable zip, and the tests of every library built for Windows,
# run under Wine.
include(cmake/host_tools.cmake)
enable_language(RC)

add_subdirectory(texts)
add_subdirectory(datetime)
add_subdirectory(melody)
add_subdirectory(system)
add_subdirectory(synth)
add_subdirectory(ui)
add_subdirectory(balloon)
add_subdirectory(alarm)
add_subdirectory(app)

# The program's installer and portable zip, in build-windows/packages/.
include(packaging/windows/windows_packages.cmake)
windows_packages(installer zorvek-alarm-clock ${CMAKE_BINARY_DIR}/packages ALL)

if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/wine)
endif()

# The Windows floor and the bench that measures the program against it under Wine
# (build-windows/bench/wine_side_by_side); the alarm's lag and the soak, the same benches as on
# Linux, run in a Wine prefix of their own by build-windows/bench/under_wine.
if(ALARM_BENCH)
  add_subdirectory(bench/floor)
  add_subdirectory(bench/desktop)
  add_subdirectory(bench/latency)
  add_subdirectory(bench/soak)
  set(WINE_PREFIX ${PROJECT_SOURCE_DIR}/tests/wine/wine_prefix.sh)
  configure_file(bench/under_wine.in ${CMAKE_BINARY_DIR}/bench/under_wine @ONLY)
  set(OURS ${CMAKE_BINARY_DIR}/app/zorvek-alarm-clock.exe)
  set(FLOOR ${CMAKE_BINARY_DIR}/bench/floor/floor_clock.exe)
  get_target_property(TIME_TO_MAP time_to_map IMPORTED_LOCATION)
  set(PRIVATE_DESKTOP ${PROJECT_SOURCE_DIR}/tests/e2e/private_desktop.sh)
  file(STRINGS ${PROJECT_SOURCE_DIR}/texts/texts.txt title_line REGEX "^标题 = " ENCODING UTF-8)
  string(REGEX REPLACE "^标题 = " "" TITLE "${title_line}")
  configure_file(bench/wine_side_by_side.in ${CMAKE_BINARY_DIR}/bench/wine_side_by_side @ONLY)
endif()
