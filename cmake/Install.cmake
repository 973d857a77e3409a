# What `cmake --install` puts where: the program and the logbook tools, the man
# pages, the desktop entry with its icons, the AppStream metainfo, and the README
# and copyright note. The paths follow GNUInstallDirs; the documentation folder
# is named after the package (GNUInstallDirs' DOCDIR would take the project's
# name, and Qt's CMake files have set it up before this file runs).
set(VP_PACKAGE_NAME varlo-pemdu)
set(VP_APP_ID org.varlopemdu.VarloPemdu)
set(VP_PACKAGE_MAINTAINER "Varlo Pemdu maintainers <maintainers@varlopemdu.org>"
  CACHE STRING "The package's maintainer, as Debian writes it: name <address>")
include(GNUInstallDirs)
set(VP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VP_PACKAGE_NAME})

# make-logbook goes in too: it writes demo logbooks of made-up contacts, so a
# user can try the program before pointing it at the real logbook.
# The program tells the desktop which entry is its own.
target_compile_definitions(varlo-pemdu PRIVATE VP_APP_ID="${VP_APP_ID}")

install(TARGETS varlo-pemdu logbook-query make-logbook RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(vp_desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
set(vp_generated ${PROJECT_BINARY_DIR}/desktop)

install(FILES ${vp_desktop_dir}/${VP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${vp_desktop_dir}/${VP_APP_ID}.metainfo.xml ${vp_generated}/${VP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${vp_generated}/${VP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG as drawn, and PNGs rendered from it for desktops that want
# pixels at the common sizes.
find_program(VP_RSVG_CONVERT rsvg-convert REQUIRED)
set(vp_icon_svg ${vp_desktop_dir}/varlo-pemdu.svg)
install(FILES ${vp_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(vp_icon_pngs)
foreach(size 48 128 256)
  set(png ${vp_generated}/icons/${size}x${size}/varlo-pemdu.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vp_generated}/icons/${size}x${size}
    COMMAND ${VP_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${vp_icon_svg}
    DEPENDS ${vp_icon_svg} VERBATIM)
  list(APPEND vp_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages and the changelog are installed compressed, as Debian expects; -n
# keeps the time stamp out, so the same page always gives the same bytes.
find_program(VP_GZIP gzip REQUIRED)
function(vp_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${VP_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

# Every page in docs/man/ (looked for when CMake configures).
file(GLOB vp_man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/*.1)
set(vp_compressed_docs)
foreach(page ${vp_man_pages})
  get_filename_component(name ${page} NAME)
  vp_gzip(${page} ${vp_generated}/man/${name}.gz)
  list(APPEND vp_compressed_docs ${vp_generated}/man/${name}.gz)
  install(FILES ${vp_generated}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
file(MAKE_DIRECTORY ${vp_generated}/man)

configure_file(${vp_desktop_dir}/changelog ${vp_generated}/changelog @ONLY)
vp_gzip(${vp_generated}/changelog ${vp_generated}/changelog.gz)
list(APPEND vp_compressed_docs ${vp_generated}/changelog.gz)
install(FILES ${vp_generated}/changelog.gz ${vp_desktop_dir}/copyright ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${VP_INSTALL_DOCDIR})

add_custom_target(desktop-files ALL DEPENDS ${vp_icon_pngs} ${vp_compressed_docs})
