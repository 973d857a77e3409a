# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own translations, translations/varlo-pemdu_<language>.ts. lrelease
# makes them into .qm catalogues at every build, and they are built into the
# window library as the resource :/i18n, so that a build tree, the tests and the
# installed program all find them.
#
# `cmake --build build --target update-translations` brings the .ts files up to
# date with the sources (lupdate; a test fails while they are not);
# `--target translation-template` writes build/translations/varlo-pemdu.ts, every
# text of the program that goes through Qt's translate(), for a translator to
# start a new language from. The window's designed captions are no such texts
# and stay as they are.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(VP_LANGUAGES de es fr it ja nl pl pt_BR)
set(VP_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(VP_TS_FILES)
foreach(language IN LISTS VP_LANGUAGES)
  list(APPEND VP_TS_FILES ${VP_TRANSLATIONS_DIR}/varlo-pemdu_${language}.ts)
endforeach()

set(VP_QM_DIR ${PROJECT_BINARY_DIR}/translations)
set(VP_QM_FILES)
foreach(ts IN LISTS VP_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${VP_QM_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VP_QM_DIR}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND VP_QM_FILES ${qm})
endforeach()
qt_add_resources(ui varlo_pemdu_translations PREFIX /i18n BASE ${VP_QM_DIR} FILES ${VP_QM_FILES})

# Every source of the layers whose messages the user reads.
set(VP_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/src/ui ${PROJECT_SOURCE_DIR}/src/extract
    ${PROJECT_SOURCE_DIR}/src/logbook)
add_custom_target(update-translations
  COMMAND Qt6::lupdate -silent -no-obsolete -locations none ${VP_LUPDATE_SOURCES} -ts ${VP_TS_FILES}
  COMMENT "Bringing the translations up to date with the sources" VERBATIM)

set(VP_TRANSLATION_TEMPLATE ${PROJECT_BINARY_DIR}/translations/varlo-pemdu.ts)
add_custom_target(translation-template
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
  COMMAND Qt6::lupdate -silent -no-obsolete -locations relative ${VP_LUPDATE_SOURCES}
          -ts ${VP_TRANSLATION_TEMPLATE}
  COMMENT "Writing the translation template ${VP_TRANSLATION_TEMPLATE}" VERBATIM)
