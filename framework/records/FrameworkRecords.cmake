# The framework's own record classes are declared in the tables (*.records) beside this file and
# generated at build time by tools/gen_records.py, like the record library's, but without an export
# macro or catalog entries: they are compiled into the target that asks for them, and their headers
# are on its private include path only, so the record library's namesakes never clash with them.

include(YvRecords)

set(YV_FRAMEWORK_RECORDS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# yv_add_framework_records(TARGET): compiles the classes into the target. They are generated and
# compiled once, into an object library that every target asking for them shares.
function(yv_add_framework_records target)
  if(NOT TARGET yvfwrecords)
    set(_gen "${CMAKE_BINARY_DIR}/framework/records")
    file(GLOB _tables CONFIGURE_DEPENDS "${YV_FRAMEWORK_RECORDS_DIR}/*.records")
    list(SORT _tables)
    yv_generate_records(_outputs "${_gen}" TABLES ${_tables}
      ARGS --no-catalog --export-macro= --export-header= --guard-prefix=YVQTCORE_
      COMMENT "Generating the framework's record classes")
    add_library(yvfwrecords OBJECT ${_outputs})
    set_target_properties(yvfwrecords PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
    target_link_libraries(yvfwrecords PUBLIC YVQDataEngine)
    # YVTivDateCut.h is header-only: the cut rule is shared with the record library, not linked.
    target_include_directories(yvfwrecords PUBLIC "${_gen}" "${CMAKE_SOURCE_DIR}/records")
    _yv_common(yvfwrecords)
    yv_unity_build(yvfwrecords)
  endif()
  target_link_libraries(${target} PRIVATE yvfwrecords)
endfunction()
