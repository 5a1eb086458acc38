# The programs the build runs, built for the machine that builds, not cross-built: the host's
# compiler builds cmake/host_tools/ in its own folder, and the cross build runs them from there
# under their usual target names.
include(ExternalProject)

set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_tools gbk_texts alarm_melody_generator draw_icon)
set(host_tool_files)
foreach(tool IN LISTS host_tools)
  list(APPEND host_tool_files ${host_tools_dir}/tools/${tool})
endforeach()

ExternalProject_Add(host_tools_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_tools
  BINARY_DIR ${host_tools_dir}
  CMAKE_ARGS -Wno-dev -DCMAKE_BUILD_TYPE=Release
  BUILD_BYPRODUCTS ${host_tool_files}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

foreach(tool IN LISTS host_tools)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools_dir}/tools/${tool})
  add_dependencies(${tool} host_tools_build)
endforeach()
