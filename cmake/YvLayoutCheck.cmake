cmake_minimum_required(VERSION 3.24)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
# The framework's rooms include only the rooms below them. Run as a build step of YVQtCore
# (cmake -P with ROOT=<framework folder>), so a source that reaches upwards fails the build.
#
#   config < kit/windows < kit/inputs < kit/records < kit/workflows, kit/pickers < shared
#
# kit/workflows and kit/pickers are siblings: neither includes the other. The shell includes
# config and kit/windows only (the window bases, the session, lending and replies), and the shared
# library may include them all. The kit's sources all stand in its rooms, none in kit/ itself.
#
# Includes are by base name, so a header belongs to the room that holds a file of that name.
set(_rooms config kit/windows kit/inputs kit/records kit/workflows kit/pickers shell shared)
foreach(room ${_rooms})
  file(GLOB _headers RELATIVE "${ROOT}/${room}" "${ROOT}/${room}/*.h")
  set(_headers_${room} ${_headers})
endforeach()

# What each room may not include.
set(_barred_config kit/windows kit/inputs kit/records kit/workflows kit/pickers shell shared)
set(_barred_kit/windows kit/inputs kit/records kit/workflows kit/pickers shell shared)
set(_barred_kit/inputs kit/records kit/workflows kit/pickers shell shared)
set(_barred_kit/records kit/workflows kit/pickers shell shared)
set(_barred_kit/workflows kit/pickers shell shared)
set(_barred_kit/pickers kit/workflows shell shared)
set(_barred_shell kit/inputs kit/records kit/workflows kit/pickers shared)

set(_faults "")
file(GLOB _loose RELATIVE "${ROOT}" "${ROOT}/kit/*.h" "${ROOT}/kit/*.cpp")
foreach(src ${_loose})
  string(APPEND _faults "  ${src} stands in none of the kit's rooms\n")
endforeach()
foreach(room ${_rooms})
  if(NOT _barred_${room})
    continue()
  endif()
  file(GLOB _sources "${ROOT}/${room}/*.h" "${ROOT}/${room}/*.cpp")
  foreach(src ${_sources})
    file(STRINGS "${src}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${_includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _inc "${line}")
      get_filename_component(_inc "${_inc}" NAME)
      foreach(barred ${_barred_${room}})
        if(_inc IN_LIST _headers_${barred})
          file(RELATIVE_PATH _rel "${ROOT}" "${src}")
          string(APPEND _faults "  ${_rel} includes ${_inc} of ${barred}/\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "The framework's rooms include only the rooms below them (config < "
    "kit/windows < kit/inputs < kit/records < kit/workflows, kit/pickers < shared; the shell "
    "only config and kit/windows; see docs/layout.md):\n${_faults}")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "")
endif()
