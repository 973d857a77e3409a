# SPDX-License-Identifier: GPL-3.0-or-later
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
set(vp_installed_programs ${CMAKE_INSTALL_BINDIR}/varlo-pemdu)
# The tools: logbook-query on the command path, as a user's means to look into a
# logbook; make-logbook, which writes demo logbooks of made-up contacts, is a
# tester's and maintainer's tool and stays out of it, under the package's own
# folder in libexec, where its generic name can clash with no other package's.
set(VP_INSTALL_LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR}/${VP_PACKAGE_NAME})
if(VP_BUILD_TOOLS)
  install(TARGETS logbook-query RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS make-logbook RUNTIME DESTINATION ${VP_INSTALL_LIBEXECDIR})
  list(APPEND vp_installed_programs ${CMAKE_INSTALL_BINDIR}/logbook-query ${VP_INSTALL_LIBEXECDIR}/make-logbook)
endif()
# A stripped install (the package's, `cmake --install --strip`) also drops the
# .comment and .note sections, the compiler's and linker's notes, as Debian's
# dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${vp_installed_programs})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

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

# The installed docs name make-logbook by its full path; the man pages write its
# hyphens as minus signs, for a reader to copy.
set(VP_INSTALLED_MAKE_LOGBOOK ${CMAKE_INSTALL_FULL_LIBEXECDIR}/${VP_PACKAGE_NAME}/make-logbook)
string(REPLACE "-" "\\-" VP_MAN_MAKE_LOGBOOK ${VP_INSTALLED_MAKE_LOGBOOK})

# A man page for each program installed, with its version, date and paths filled in.
set(vp_man_pages varlo-pemdu.1)
if(VP_BUILD_TOOLS)
  list(APPEND vp_man_pages logbook-query.1 make-logbook.1)
endif()
foreach(page ${vp_man_pages})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${vp_generated}/man/${page} @ONLY)
  vp_install_doc(${vp_generated}/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${vp_desktop_dir}/changelog ${vp_generated}/changelog @ONLY)
vp_install_doc(${vp_generated}/changelog ${VP_INSTALL_DOCDIR})
# The user's README (the one at the top of the source tree is the developer's).
configure_file(${PROJECT_SOURCE_DIR}/docs/README.user.md ${vp_generated}/README.md @ONLY)
install(FILES ${vp_desktop_dir}/copyright ${vp_generated}/README.md DESTINATION ${VP_INSTALL_DOCDIR})

# make-logbook's man page, whose program is off the command path, is no spare
# page: lintian is told so.
if(VP_BUILD_TOOLS)
  install(FILES ${vp_desktop_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${VP_PACKAGE_NAME})
endif()

add_custom_target(desktop-files ALL DEPENDS ${vp_icon_pngs} ${vp_compressed_docs})
