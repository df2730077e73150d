# SPDX-License-Identifier: MIT
# Checks the catalogues host/translations/*.ts against the sources. First the
# committed files themselves (the menu names of commands.json are only there),
# then copies of them updated by lupdate from every QML and JavaScript file of
# the module, the host and the gallery fixtures, and from the host's C++
# sources (the notices its services show): any unfinished entry fails the
# test and is named, with the command that lists the texts still wanting a
# phrase.
file(GLOB catalogues ${ROOT}/host/translations/*.ts)
if(NOT catalogues)
  message(FATAL_ERROR "no catalogues in ${ROOT}/host/translations")
endif()
file(GLOB_RECURSE sources
  ${ROOT}/PlyvoUI/qml/*.qml ${ROOT}/PlyvoUI/qml/*.js
  ${ROOT}/PlyvoUI/secondqml/*.qml ${ROOT}/PlyvoUI/secondqml/*.js
  ${ROOT}/host/qml/*.qml ${ROOT}/host/qml/*.js
  ${ROOT}/host/gallery/*.qml ${ROOT}/host/gallery/*.js
  ${ROOT}/host/services/*.cpp ${ROOT}/host/services/*.h
  ${ROOT}/host/app/*.cpp ${ROOT}/host/app/*.h)
list(SORT sources)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE ";" "\n" listing "${sources}")
file(WRITE ${WORK}/sources.lst "${listing}\n")

# Lists the unfinished entries of FILE into the variable OUT.
function(unfinished file out)
  file(READ ${file} text)
  set(found)
  string(REGEX MATCHALL "<name>[^<]*</name>|<source>[^<]*</source>[ \n]*(<oldsource>[^<]*</oldsource>[ \n]*)?(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\"" items "${text}")
  set(context)
  foreach(item IN LISTS items)
    if(item MATCHES "^<name>([^<]*)</name>$")
      set(context ${CMAKE_MATCH_1})
    elseif(item MATCHES "^<source>([^<]*)</source>")
      string(REPLACE "\n" "\\n" source "${CMAKE_MATCH_1}")
      list(APPEND found "${context}: ${source}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(failed)
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  unfinished(${ts} committed)
  file(COPY ${ts} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${WORK}/sources.lst -ts ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name} (${rc})\n${out}${err}")
  endif()
  unfinished(${WORK}/${name} updated)
  set(entries ${committed} ${updated})
  if(entries)
    list(REMOVE_DUPLICATES entries)
    list(LENGTH entries count)
    list(JOIN entries "\n  " shown)
    message("${name}: ${count} unfinished or missing entries\n  ${shown}")
    list(APPEND failed ${name})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "untranslated texts in ${failed}: add their phrases to tools/translations/phrases.tsv "
                      "and run tools/translations/make_ts.py (--missing lists them)")
endif()
list(LENGTH sources checked)
message(STATUS "catalogues complete over ${checked} source files")
