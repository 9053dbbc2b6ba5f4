# Run by CTest for a test program that CTest runs function by function (yv_test FUNCTIONS): fails
# when the program has a function the list leaves out, which CTest would then never run, or the
# list names one it no longer has.
#   cmake -DPROGRAM=<path> -DFUNCTIONS=<a,b,...> -P YvTestFunctions.cmake
string(REPLACE "," ";" FUNCTIONS "${FUNCTIONS}")
execute_process(COMMAND "${PROGRAM}" -functions OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions failed (${_rc})")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" _found "${_out}")
set(_have)
foreach(_f ${_found})
  string(REPLACE "()" "" _f "${_f}")
  list(APPEND _have ${_f})
endforeach()
set(_unlisted ${_have})
list(REMOVE_ITEM _unlisted ${FUNCTIONS})
set(_gone ${FUNCTIONS})
if(_have)
  list(REMOVE_ITEM _gone ${_have})
endif()
if(_unlisted OR _gone)
  message(FATAL_ERROR "the FUNCTIONS of ${PROGRAM} in its CMakeLists.txt are out of date: "
                      "not listed: ${_unlisted}; listed but not found: ${_gone}")
endif()
