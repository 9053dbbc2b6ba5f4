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
