# SPDX-License-Identifier: MIT
# Runs qmllint on every .qml and .js file under ROOT, one file at a time so
# that each failure names its file; fails when one of them does not pass.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.qml ${ROOT}/*.js)
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no QML files under ${ROOT}")
endif()
set(failed)
foreach(f ${files})
  execute_process(COMMAND ${QMLLINT} ${ROOT}/${f}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND failed ${f})
    message("${f}: qmllint failed (${rc})\n${out}${err}")
  endif()
endforeach()
list(LENGTH files checked)
if(failed)
  list(JOIN failed ", " names)
  message(FATAL_ERROR "qmllint failed on: ${names}")
endif()
message(STATUS "qmllint: ${checked} files clean")
