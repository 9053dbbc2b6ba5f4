cmake_minimum_required(VERSION 3.24)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
# The framework's rooms include only the rooms below them: config includes none of kit, shell and
# shared; kit none of shell and shared; shell not shared. The kit has rooms of its own, each below
# the next: windows/ (the window bases), inputs/ (the kinds of a form's inputs), records/ (the
# record panes and dialog); a source of the kit not yet in one of them stands in kit/ itself and
# may include them all, as they may include it. Run as a build step of YVQtCore (cmake -P with
# ROOT=<framework folder>), so a source that reaches upwards fails the build.
#
# Includes are by base name, so a header belongs to the room that holds a file of that name.
set(_rooms config kit kit/windows kit/inputs kit/records shell shared)
foreach(room ${_rooms})
  file(GLOB _headers RELATIVE "${ROOT}/${room}" "${ROOT}/${room}/*.h")
  set(_headers_${room} ${_headers})
endforeach()

set(_faults "")
set(_above_config kit kit/windows kit/inputs kit/records shell shared)
set(_above_kit shell shared)
set(_above_kit/windows kit/inputs kit/records shell shared)
set(_above_kit/inputs kit/records shell shared)
set(_above_kit/records shell shared)
set(_above_shell shared)
foreach(room config kit kit/windows kit/inputs kit/records shell)
  file(GLOB _sources "${ROOT}/${room}/*.h" "${ROOT}/${room}/*.cpp")
  foreach(src ${_sources})
    file(STRINGS "${src}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${_includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _inc "${line}")
      get_filename_component(_inc "${_inc}" NAME)
      foreach(upper ${_above_${room}})
        if(_inc IN_LIST _headers_${upper})
          file(RELATIVE_PATH _rel "${ROOT}" "${src}")
          string(APPEND _faults "  ${_rel} includes ${_inc} of ${upper}/\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "The framework's rooms include only the rooms below them "
    "(config < kit < shell < shared, and in the kit windows/ < inputs/ < records/; see the "
    "README's Layout):\n${_faults}")
endif()
file(WRITE "${STAMP}" "")
