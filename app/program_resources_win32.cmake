# The Windows program's resources (program_win32.rc.in): the version, with the program's name as
# texts/texts.txt has it, the icon drawn by the tool that draws it for Linux, and the manifest.
# They make the object library program_resources, which joins the program.
file(STRINGS ${PROJECT_SOURCE_DIR}/texts/texts.txt program_name_line REGEX "^程序名 = " ENCODING UTF-8)
string(REGEX REPLACE "^程序名 = " "" PROGRAM_NAME "${program_name_line}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/texts/texts.txt)
set(PROGRAM_FILE_NAME zorvek-alarm-clock)

set(ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/${PROGRAM_FILE_NAME}.ico)
add_custom_command(OUTPUT ${ICON_FILE} COMMAND draw_icon ${ICON_FILE} DEPENDS draw_icon
  COMMENT "Drawing the program's Windows icon")
set(MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/program_win32.manifest)
set(resources ${CMAKE_CURRENT_BINARY_DIR}/program_win32.rc)
configure_file(program_win32.rc.in ${resources} @ONLY)
set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${ICON_FILE};${MANIFEST_FILE}")
add_library(program_resources OBJECT ${resources})
