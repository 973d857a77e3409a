# What `cmake --install` puts where: the program and the logbook tools, the man
# pages, the desktop entry with its icons, the AppStream metainfo, and the README
# and copyright note. The paths follow GNUInstallDirs; the documentation folder
# is named after the package (GNUInstallDirs' DOCDIR would take the project's
# name, and Qt's CMake files have set it up before this file runs).
set(VP_PACKAGE_NAME varlo-pemdu)
set(VP_PACKAGE_MAINTAINER "Varlo Pemdu maintainers <maintainers@varlopemdu.org>"
  CACHE STRING "The package's maintainer, as Debian writes it: name <address>")
include(GNUInstallDirs)
set(VP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VP_PACKAGE_NAME})

install(TARGETS varlo-pemdu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# make-logbook goes in too: it writes demo logbooks of made-up contacts, so a
# user can try the program before pointing it at the real logbook.
if(VP_BUILD_TOOLS)
  install(TARGETS logbook-query make-logbook RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(vp_desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
set(vp_generated ${PROJECT_BINARY_DIR}/desktop)

install(FILES ${vp_desktop_dir}/${VP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${vp_desktop_dir}/${VP_APP_ID}.metainfo.xml ${vp_generated}/${VP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${vp_generated}/${VP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG as drawn, and, where rsvg-convert is at hand, PNGs rendered
# from it for desktops that want pixels at the common sizes.
find_program(VP_RSVG_CONVERT rsvg-convert)
set(vp_icon_svg ${vp_desktop_dir}/varlo-pemdu.svg)
install(FILES ${vp_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(vp_icon_pngs)
set(vp_icon_sizes 48 128 256)
if(NOT VP_RSVG_CONVERT)
  message(STATUS "rsvg-convert not found (librsvg2-bin): the icon is installed as SVG only")
  set(vp_icon_sizes)
endif()
foreach(size ${vp_icon_sizes})
  set(png ${vp_generated}/icons/${size}x${size}/varlo-pemdu.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vp_generated}/icons/${size}x${size}
    COMMAND ${VP_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${vp_icon_svg}
    DEPENDS ${vp_icon_svg} VERBATIM)
  list(APPEND vp_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages and the changelog are installed compressed where gzip is at hand, as
# Debian expects (-n keeps the time stamp out, so the same page always gives the
# same bytes), and as they are where it is not: man reads both.
find_program(VP_GZIP gzip)
if(NOT VP_GZIP)
  message(STATUS "gzip not found: the man pages and the changelog are installed uncompressed")
endif()
set(vp_compressed_docs)
file(MAKE_DIRECTORY ${vp_generated}/gz)
# Installs `source` into `destination`, compressed when gzip is at hand.
function(vp_install_doc source destination)
  if(NOT VP_GZIP)
    install(FILES ${source} DESTINATION ${destination})
    return()
  endif()
  get_filename_component(name ${source} NAME)
  set(output ${vp_generated}/gz/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${VP_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(vp_compressed_docs ${vp_compressed_docs} ${output} PARENT_SCOPE)
endfunction()

# A man page for each program installed.
set(vp_man_pages varlo-pemdu.1)
if(VP_BUILD_TOOLS)
  list(APPEND vp_man_pages logbook-query.1 make-logbook.1)
endif()
foreach(page ${vp_man_pages})
  vp_install_doc(${PROJECT_SOURCE_DIR}/docs/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${vp_desktop_dir}/changelog ${vp_generated}/changelog @ONLY)
vp_install_doc(${vp_generated}/changelog ${VP_INSTALL_DOCDIR})
install(FILES ${vp_desktop_dir}/copyright ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${VP_INSTALL_DOCDIR})

add_custom_target(desktop-files ALL DEPENDS ${vp_icon_pngs} ${vp_compressed_docs})
