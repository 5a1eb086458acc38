# The programs the build runs, the start-up timer that the Windows bench runs and the screen probe
# that the tests under Wine run, built for the machine that builds, not cross-built: the host's
# compiler builds cmake/host_tools/ in its own folder, and the cross build runs them from there
# under their usual target names.
include(ExternalProject)

set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
# Each tool with its folder in the host build.
set(host_tools tools/gbk_texts tools/alarm_melody_generator tools/draw_icon bench/startup/time_to_map screen_probe)
set(host_tool_files)
foreach(tool IN LISTS host_tools)
  list(APPEND host_tool_files ${host_tools_dir}/${tool})
endforeach()

ExternalProject_Add(host_tools_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_tools
  BINARY_DIR ${host_tools_dir}
  CMAKE_ARGS -Wno-dev -DCMAKE_BUILD_TYPE=Release
  BUILD_BYPRODUCTS ${host_tool_files}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

foreach(path IN LISTS host_tools)
  get_filename_component(tool ${path} NAME)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools_dir}/${path})
  add_dependencies(${tool} host_tools_build)
endforeach()
