# SPDX-License-Identifier: MIT
# Adds every sub-folder of the current source folder that has a CMakeLists.txt,
# so a new test or benchmark folder needs no edit elsewhere.
function(plyvo_add_subdirectories)
  file(GLOB subdirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${subdirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
