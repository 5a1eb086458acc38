# The Windows program's packages: an NSIS installer (installer.nsi) and a portable zip.
#   windows_packages(NAME TARGET FOLDER [ALL]): the target NAME makes, in FOLDER,
#   zorvek-alarm-clock-VERSION-setup.exe and zorvek-alarm-clock-VERSION-portable.zip from the
#   program that TARGET builds, installed under the name zorvek-alarm-clock.exe.
find_program(MAKENSIS makensis REQUIRED)
set(installer_script ${CMAKE_CURRENT_LIST_DIR}/installer.nsi)

function(windows_packages name target folder)
  cmake_parse_arguments(P "ALL" "" "" ${ARGN})
  set(base ${folder}/zorvek-alarm-clock-${PROJECT_VERSION})
  set(portable ${folder}/portable)
  add_custom_command(OUTPUT ${base}-setup.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DPROGRAM=$<TARGET_FILE:${target}>
            -DVERSION=${PROJECT_VERSION} -DOUTFILE=${base}-setup.exe ${installer_script}
    DEPENDS ${target} ${installer_script}
    COMMENT "Making the Windows installer")
  add_custom_command(OUTPUT ${base}-portable.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${portable}/zorvek-alarm-clock.exe
    COMMAND ${CMAKE_COMMAND} -E chdir ${portable}
            ${CMAKE_COMMAND} -E tar cf ${base}-portable.zip --format=zip zorvek-alarm-clock.exe
    DEPENDS ${target}
    COMMENT "Making the portable zip of the Windows program")
  if(P_ALL)
    set(all ALL)
  endif()
  add_custom_target(${name} ${all} DEPENDS ${base}-setup.exe ${base}-portable.zip)
endfunction()
