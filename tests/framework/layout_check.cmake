# The framework's layout check (cmake/YvLayoutCheck.cmake) passes the framework as it is, and fails
# a copy of it into which a source is planted in each room that includes a header of a room it may
# not reach, naming every such source; planted sources whose includes their room may make are not
# named, nor is the copy failed for them alone.
#   cmake -DROOT=<framework folder> -DCHECK=<YvLayoutCheck.cmake> -DWORK=<scratch folder> -P layout_check.cmake
cmake_minimum_required(VERSION 3.24)

function(run_check root result_var output_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" -P "${CHECK}"
    RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
  set(${result_var} "${_result}" PARENT_SCOPE)
  set(${output_var} "${_output}" PARENT_SCOPE)
endfunction()

set(_failures "")

run_check("${ROOT}" _result _output)
if(NOT _result EQUAL 0)
  string(APPEND _failures "the framework as it is fails the check:\n${_output}\n")
endif()

file(REMOVE_RECURSE "${WORK}")
foreach(room config kit shell shared)
  file(COPY "${ROOT}/${room}" DESTINATION "${WORK}" FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()
run_check("${WORK}" _result _output)
if(NOT _result EQUAL 0)
  string(APPEND _failures "the unplanted copy fails the check:\n${_output}\n")
endif()

# room of the planted source | room of the header it includes | barred (1) or allowed (0)
set(_plants
  "config|kit/windows|1"
  "kit/windows|kit/inputs|1"
  "kit/inputs|kit/records|1"
  "kit/records|kit/workflows|1"
  "kit/records|kit/pickers|1"
  "kit/workflows|kit/pickers|1"
  "kit/pickers|kit/workflows|1"
  "shell|kit/inputs|1"
  "shell|kit/records|1"
  "shell|shared|1"
  "kit/inputs|kit/windows|0"
  "kit/workflows|kit/records|0"
  "kit/pickers|kit/records|0"
  "shell|kit/windows|0"
  "shell|config|0"
  "shared|kit/pickers|0"
  "shared|kit/workflows|0")

# The allowed plants alone leave the check passing.
set(_index 0)
foreach(plant ${_plants})
  string(REPLACE "|" ";" plant "${plant}")
  list(GET plant 0 from)
  list(GET plant 1 to)
  list(GET plant 2 barred)
  file(GLOB _headers RELATIVE "${WORK}/${to}" "${WORK}/${to}/*.h")
  list(SORT _headers)
  list(GET _headers 0 _header)
  math(EXPR _index "${_index} + 1")
  set(_planted "${from}/YVQPlanted${_index}.cpp")
  set(_plant_${_index} "${_planted}|${_header}|${to}|${barred}")
  if(NOT barred)
    file(WRITE "${WORK}/${_planted}" "#include \"${_header}\"\n")
  endif()
endforeach()
run_check("${WORK}" _result _output)
if(NOT _result EQUAL 0)
  string(APPEND _failures "includes a room may make fail the check:\n${_output}\n")
endif()

# A source of the kit that stands in none of its rooms is barred as well.
file(WRITE "${WORK}/kit/YVQLoose.cpp" "#include \"YVQLoose.h\"\n")
foreach(index RANGE 1 ${_index})
  string(REPLACE "|" ";" plant "${_plant_${index}}")
  list(GET plant 0 planted)
  list(GET plant 1 header)
  list(GET plant 3 barred)
  if(barred)
    file(WRITE "${WORK}/${planted}" "#include \"${header}\"\n")
  endif()
endforeach()
run_check("${WORK}" _result _output)
if(_result EQUAL 0)
  string(APPEND _failures "the planted upward includes pass the check\n")
endif()
string(FIND "${_output}" "kit/YVQLoose.cpp stands in none of the kit's rooms" _at)
if(_at EQUAL -1)
  string(APPEND _failures "the source in kit/ itself is not named\n")
endif()
foreach(index RANGE 1 ${_index})
  string(REPLACE "|" ";" plant "${_plant_${index}}")
  list(GET plant 0 planted)
  list(GET plant 1 header)
  list(GET plant 2 to)
  list(GET plant 3 barred)
  if(barred)
    string(FIND "${_output}" "${planted} includes ${header} of ${to}/" _at)
    if(_at EQUAL -1)
      string(APPEND _failures "not named: ${planted} including ${header} of ${to}/\n")
    endif()
  else()
    string(FIND "${_output}" "${planted}" _at)
    if(NOT _at EQUAL -1)
      string(APPEND _failures "named though allowed: ${planted} including ${header} of ${to}/\n")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(_failures)
  message(FATAL_ERROR "${_failures}\nThe check's last output:\n${_output}")
endif()
message(STATUS "The layout check passes the framework and names each planted upward include.")
