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
