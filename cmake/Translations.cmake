# The translation template: `cmake --build build --target translation-template`
# writes build/translations/varlo-pemdu.ts, every text of the program that goes
# through Qt's translate(), for a translator to start a varlo-pemdu_<lang>.ts
# from. The window's designed captions are no such texts and stay as they are.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lupdate)
  set(VP_TRANSLATION_TEMPLATE ${PROJECT_BINARY_DIR}/translations/varlo-pemdu.ts)
  add_custom_target(translation-template
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
    COMMAND Qt6::lupdate -silent -no-obsolete -locations relative ${PROJECT_SOURCE_DIR}/src
            -ts ${VP_TRANSLATION_TEMPLATE}
    COMMENT "Writing the translation template ${VP_TRANSLATION_TEMPLATE}" VERBATIM)
endif()
