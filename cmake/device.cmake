# The device's read-only system folder as the build lays it: everything installed on the phone's system
# side, each file at its device path below ATRIUM_SYSTEM_FOLDER. The simulator and the tests lay the
# device's paths over it (platform/files/control.h).
set(ATRIUM_SYSTEM_FOLDER ${CMAKE_BINARY_DIR}/device/system)
add_custom_target(atrium_system_folder ALL)

# atrium_system_file(<target-or-file> <device-path>)
# Installs a built library (a target, under the name the device knows it by, e.g. Windows/aygshell.dll)
# or a file (relative to the calling folder's sources, or absolute, e.g. a generated one) at
# <device-path> in the system folder. atrium_system_folder depends on every file laid.
function(atrium_system_file source device_path)
  set(destination ${ATRIUM_SYSTEM_FOLDER}/${device_path})
  get_filename_component(folder ${destination} DIRECTORY)
  if(TARGET ${source})
    add_custom_command(TARGET ${source} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${source}> ${destination}
      VERBATIM)
    add_dependencies(atrium_system_folder ${source})
    return()
  endif()
  get_filename_component(file ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_custom_command(OUTPUT ${destination}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${destination}
    DEPENDS ${file}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "system_file_${device_path}" file_target)
  add_custom_target(${file_target} DEPENDS ${destination})
  add_dependencies(atrium_system_folder ${file_target})
endfunction()
