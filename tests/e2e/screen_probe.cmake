# The screen probe: the end-to-end tests look at the screen of their X server with it. Built by
# the Linux build for its tests, and for the build machine by the Windows build
# (cmake/host_tools/), whose tests under Wine look at the screen of the prefix's X server.
find_package(X11 REQUIRED)
add_executable(screen_probe ${CMAKE_CURRENT_LIST_DIR}/screen_probe.cpp)
target_link_libraries(screen_probe PRIVATE X11::X11)
