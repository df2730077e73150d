# SPDX-License-Identifier: MIT
# Writes the registry of an installed PlyvoUI import folder: the plug-in line
# and the bundle registry's entries, each pointing at its component file inside
# the compiled-in bundle, so that a type means the same file (and a singleton
# the same instance) whether it is reached through this folder or the bundle.
# The type description for tooling lies beside it.
file(STRINGS ${IN} lines)
set(out "module PlyvoUI\nplugin PlyvoUI\ntypeinfo plugins.qmltypes\n")
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+([^ \t]+)$" " qrc:/PlyvoUI/\\1" line "${line}")
  string(APPEND out "${line}\n")
endforeach()
file(WRITE ${OUT} "${out}")
