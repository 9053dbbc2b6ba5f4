# The framework's own record classes are declared in the tables (*.records) beside this file and
# generated at build time by tools/gen_records.py, like the record library's, but without an export
# macro or catalog entries: they are compiled into the target that asks for them, and their headers
# are on its private include path only, so the record library's namesakes never clash with them.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(YV_FRAMEWORK_RECORDS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# yv_add_framework_records(TARGET): generates the classes into the target's build folder and
# compiles them into the target.
function(yv_add_framework_records target)
  set(_gen "${CMAKE_CURRENT_BINARY_DIR}/records")
  set(_generator "${YV_FRAMEWORK_RECORDS_DIR}/../../tools/gen_records.py")
  file(GLOB _tables CONFIGURE_DEPENDS "${YV_FRAMEWORK_RECORDS_DIR}/*.records")
  list(SORT _tables)
  set(_outputs)
  foreach(table ${_tables})
    get_filename_component(_stem "${table}" NAME_WE)
    list(APPEND _outputs "${_gen}/records_${_stem}.cpp")
    # The class names decide the generated headers; a changed table re-runs this configuration.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" _records REGEX "^record[ \t]+[A-Za-z0-9_]+")
    foreach(line ${_records})
      string(REGEX REPLACE "^record[ \t]+([A-Za-z0-9_]+).*$" "\\1" _class "${line}")
      list(APPEND _outputs "${_gen}/${_class}.h")
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${_outputs}
    COMMAND Python3::Interpreter "${_generator}" --prune --out "${_gen}" --no-catalog
            --export-macro= --export-header= --guard-prefix=YVQTCORE_ ${_tables}
    DEPENDS ${_tables} "${_generator}"
    COMMENT "Generating the framework's record classes for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_outputs})
  # YVTivDateCut.h is header-only: the cut rule is shared with the record library, not linked.
  target_include_directories(${target} PRIVATE "${_gen}" "${YV_FRAMEWORK_RECORDS_DIR}/../../records")
endfunction()
