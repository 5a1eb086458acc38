# The Windows build, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake): the standard-C++
# cores, the date-time values, the program's texts, the melody and its stream on the system's MIDI
# output, the platform's services, the Win32 front end of the user interface, the balloon notice and
# the main window with its own handlers, with their tests run under Wine.
include(cmake/host_tools.cmake)

add_subdirectory(texts)
add_subdirectory(datetime)
add_subdirectory(melody)
add_subdirectory(system)
add_subdirectory(synth)
add_subdirectory(ui)
add_subdirectory(balloon)
add_subdirectory(alarm)
# The program, once the services that its events reach are built for Windows too.
if(TARGET alarm)
  add_subdirectory(app)
endif()

# The program's installer and portable zip, in build-windows/packages/, once the program is
# part of this build.
include(packaging/windows/windows_packages.cmake)
if(TARGET zorvek-alarm-clock)
  windows_packages(installer zorvek-alarm-clock ${CMAKE_BINARY_DIR}/packages ALL)
endif()

if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/wine)
endif()
