# A module's names table (plugins/<module>/<module>.names) is read at build time by
# tools/gen_names.py: the plug-in's headers include <module>_names.h, the macros of their classes'
# forwards; the module's meta test compiles the table's class rows.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# The folder of the generated headers: on the include path of the plug-in and of any test that
# includes its headers.
set(YV_NAMES_DIR "${CMAKE_BINARY_DIR}/names" CACHE INTERNAL "generated headers of the names tables")

# yv_names(TARGET TABLE): the table's header, generated before the target and its moc run.
function(yv_names target table)
  get_filename_component(_table "${table}" ABSOLUTE)
  get_filename_component(_stem "${_table}" NAME_WE)
  set(_header "${YV_NAMES_DIR}/${_stem}_names.h")
  add_custom_command(OUTPUT "${_header}"
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/gen_names.py" --out "${YV_NAMES_DIR}" "${_table}"
    DEPENDS "${_table}" "${CMAKE_SOURCE_DIR}/tools/gen_names.py" "${CMAKE_SOURCE_DIR}/tools/gen_records.py"
    COMMENT "Generating the forwards of ${_stem}.names"
    VERBATIM)
  target_sources(${target} PRIVATE "${_header}")
  target_include_directories(${target} PRIVATE "${YV_NAMES_DIR}")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS "${_header}")
endfunction()

# yv_names_rows(TARGET TABLE): the table's class rows, compiled into the meta test program.
function(yv_names_rows target table)
  get_filename_component(_table "${table}" ABSOLUTE)
  get_filename_component(_stem "${_table}" NAME_WE)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${target}_names")
  add_custom_command(OUTPUT "${_out}/${_stem}_names_rows.cpp"
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/gen_names.py" --rows --out "${_out}" "${_table}"
    DEPENDS "${_table}" "${CMAKE_SOURCE_DIR}/tools/gen_names.py" "${CMAKE_SOURCE_DIR}/tools/gen_records.py"
    COMMENT "Generating the class rows of ${_stem}.names"
    VERBATIM)
  target_sources(${target} PRIVATE "${_out}/${_stem}_names_rows.cpp")
endfunction()

# yv_meta_test(NAME MODULE PLUGIN [WEBENGINE] [PATHS NAME="path" ...] [DEPENDS TARGET ...]): a
# module's meta test, the program NAME built from NAME.cpp with the class rows of
# plugins/MODULE/MODULE.names, given the plug-in's file as YV_<MODULE>_PLUGIN and built after it;
# PATHS and DEPENDS name whatever else it loads (test peers, module tables).
function(yv_meta_test name module plugin)
  cmake_parse_arguments(A "WEBENGINE" "" "PATHS;DEPENDS" ${ARGN})
  set(_webengine)
  if(A_WEBENGINE)
    set(_webengine WEBENGINE)
  endif()
  yv_test(${name}
    SOURCES ${name}.cpp
    LIBS YVQtCore YVQtGui YVQDataEngine yvtestenv Qt6::Widgets
    ${_webengine} TIMEOUT 300)
  yv_names_rows(${name} "${CMAKE_SOURCE_DIR}/plugins/${module}/${module}.names")
  string(TOUPPER "${module}" _upper)
  yv_test_paths(${name} YV_${_upper}_PLUGIN="$<TARGET_FILE:${plugin}>" ${A_PATHS})
  add_dependencies(${name} ${plugin} ${A_DEPENDS})
endfunction()
