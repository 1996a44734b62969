# AUTOMOC through cmake/moc-own-includes.in: moc sees only the project's own include
# folders, so it no longer reads all of Qt's headers for every file it handles.
# lernwerk_use_own_moc() at the end of the top folder's list hands it to every target
# with AUTOMOC.
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/moc-own-includes"
  INPUT "${CMAKE_CURRENT_LIST_DIR}/moc-own-includes.in"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

function(lernwerk_use_own_moc dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE
        "${CMAKE_BINARY_DIR}/moc-own-includes")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    lernwerk_use_own_moc("${subdir}")
  endforeach()
endfunction()
