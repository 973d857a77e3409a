# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's headers are included as "<library>/<header>.h" from an include
# root of its own, a folder in the build tree that holds a link to that
# library's sources and nothing else: code that links a library sees its
# headers and those of the libraries it links, never the layers above.
function(vp_include_root target scope library)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${library})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/${library} ${root}/${library} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
