# Runs moc through yv-moc.sh.in for every target of the project (see there why).
option(YV_FAST_MOC "Give moc only the project's include folders" ON)

function(_yv_targets_below dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${_subdirs})
    _yv_targets_below("${sub}" _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(yv_fast_moc)
  if(NOT YV_FAST_MOC)
    return()
  endif()
  get_target_property(YV_MOC_REAL Qt6::moc LOCATION)
  configure_file("${CMAKE_SOURCE_DIR}/cmake/yv-moc.sh.in" "${CMAKE_BINARY_DIR}/yv-moc" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  _yv_targets_below("${CMAKE_SOURCE_DIR}" _targets)
  foreach(target ${_targets})
    get_target_property(_automoc ${target} AUTOMOC)
    if(_automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/yv-moc")
      set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS
                   --include "${CMAKE_SOURCE_DIR}/cmake/moc-known-qobjects.h")
    endif()
  endforeach()
endfunction()
