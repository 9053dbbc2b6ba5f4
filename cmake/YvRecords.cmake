# Record classes are declared in tables (*.records) and generated at build time by
# tools/gen_records.py: one header per class and one source per table (named
# <table's folder>_<table>.cpp), which also holds the moc code of its classes. The generator runs
# moc itself (much faster than automoc for these headers), so the target compiling them turns
# AUTOMOC off.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# yv_generate_records(OUTPUTS_VAR GEN_DIR TABLES t... [ARGS generator options...] [COMMENT text])
# Adds the command that generates the classes of the tables into GEN_DIR and sets OUTPUTS_VAR to
# the generated files, for the caller to compile into its target (with AUTOMOC off: the moc code
# is generated too, and each table's source includes it).
function(yv_generate_records out_var gen_dir)
  cmake_parse_arguments(A "" "COMMENT" "TABLES;ARGS" ${ARGN})
  set(_generator "${CMAKE_SOURCE_DIR}/tools/gen_records.py")
  set(_outputs)
  set(_mocs)
  foreach(table ${A_TABLES})
    get_filename_component(_stem "${table}" NAME_WE)
    get_filename_component(_folder "${table}" DIRECTORY)
    get_filename_component(_group "${_folder}" NAME)
    list(APPEND _outputs "${gen_dir}/${_group}_${_stem}.cpp")
    # The class names decide the generated headers; a changed table re-runs the configuration.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" _records REGEX "^record[ \t]+[A-Za-z0-9_]+")
    foreach(line ${_records})
      string(REGEX REPLACE "^record[ \t]+([A-Za-z0-9_]+).*$" "\\1" _class "${line}")
      list(APPEND _outputs "${gen_dir}/${_class}.h")
      list(APPEND _mocs "${gen_dir}/moc_${_class}.cpp")
    endforeach()
  endforeach()
  if(NOT A_COMMENT)
    set(A_COMMENT "Generating record classes")
  endif()
  add_custom_command(
    OUTPUT ${_outputs} ${_mocs}
    COMMAND Python3::Interpreter "${_generator}" --prune --out "${gen_dir}" --moc $<TARGET_FILE:Qt6::moc>
            ${A_ARGS} ${A_TABLES}
    DEPENDS ${A_TABLES} "${_generator}" Qt6::moc
    COMMENT "${A_COMMENT}"
    VERBATIM)
  set(${out_var} ${_outputs} PARENT_SCOPE)
endfunction()
