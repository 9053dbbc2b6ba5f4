# The framework's own record classes are declared in the tables (*.records) beside this file and
# generated at build time by tools/gen_records.py, like the record library's, but without an export
# macro or catalog entries: they are compiled into the target that asks for them, and their headers
# are on its private include path only, so the record library's namesakes never clash with them.

include(YvRecords)

set(YV_FRAMEWORK_RECORDS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# yv_add_framework_records(TARGET): generates the classes into the target's build folder and
# compiles them into the target.
function(yv_add_framework_records target)
  set(_gen "${CMAKE_CURRENT_BINARY_DIR}/records")
  file(GLOB _tables CONFIGURE_DEPENDS "${YV_FRAMEWORK_RECORDS_DIR}/*.records")
  list(SORT _tables)
  yv_generate_records(_outputs "${_gen}" TABLES ${_tables}
    ARGS --no-catalog --export-macro= --export-header= --guard-prefix=YVQTCORE_
    COMMENT "Generating the framework's record classes for ${target}")
  target_sources(${target} PRIVATE ${_outputs})
  # YVTivDateCut.h is header-only: the cut rule is shared with the record library, not linked.
  target_include_directories(${target} PRIVATE "${_gen}" "${CMAKE_SOURCE_DIR}/records")
endfunction()
