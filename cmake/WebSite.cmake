# A site for the browser: the page made for the lesson, a program of the build with Qt's
# loader, the icon and the licences, one folder that any static web server can serve.
set(LESSON_QT_WEB_LICENCES "" CACHE PATH "Qt's licences, kept beside the browser's Qt")

function(lesson_web_site target folder)
    # The page hands the program its environment (the scale factor of the fit mode).
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    set(WEB_MODULE ${target})
    configure_file(${PROJECT_SOURCE_DIR}/resources/web/index.html.in ${folder}/index.html @ONLY)
    # The version, for whoever keeps the site up to date.
    file(WRITE ${folder}/version.txt "${PROJECT_VERSION}\n")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/licences
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${target}>/${target}.js
                $<TARGET_FILE_DIR:${target}>/${target}.wasm
                $<TARGET_FILE_DIR:${target}>/qtloader.js
                ${PROJECT_SOURCE_DIR}/resources/icon/lesson-32.png ${folder}/
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/fonts/LGPL-2.1.txt
                ${LESSON_QT_WEB_LICENCES}/LGPL-3.0-only.txt
                ${LESSON_QT_WEB_LICENCES}/GPL-3.0-only.txt ${folder}/licences/
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/fonts/README.md
                ${folder}/licences/FONTS.md
        VERBATIM)
endfunction()
