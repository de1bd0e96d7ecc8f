# A site for the browser: the page made for the lesson, a program of the build with Qt's
# loader, the icon and the licences, one folder that any static web server can serve.
set(LESSON_QT_WEB_LICENCES "" CACHE PATH "Qt's licences, kept beside the browser's Qt")

# The window's keys as its help (F1) lists them, resources/help/keys.txt, as the page's
# HTML: a group's heading, then its keys and what they do.
function(lesson_web_keys variable)
    set(keys ${PROJECT_SOURCE_DIR}/resources/help/keys.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${keys})
    file(STRINGS ${keys} lines ENCODING UTF-8)
    set(html "")
    foreach(line IN LISTS lines)
        string(REPLACE "&" "&amp;" line "${line}")
        string(REPLACE "<" "&lt;" line "${line}")
        string(FIND "${line}" " — " at)
        if(line MATCHES "^\\[(.*)\\]$")
            if(NOT html STREQUAL "")
                string(APPEND html "</dl></div>\n")
            endif()
            string(APPEND html "<div><h2>${CMAKE_MATCH_1}</h2><dl>\n")
        elseif(at GREATER 0 AND NOT line MATCHES "^#")
            string(SUBSTRING "${line}" 0 ${at} key)
            math(EXPR at "${at} + 5") # " — " is five bytes of UTF-8
            string(SUBSTRING "${line}" ${at} -1 action)
            string(APPEND html "<dt>${key}</dt><dd>${action}</dd>\n")
        endif()
    endforeach()
    set(${variable} "${html}</dl></div>" PARENT_SCOPE)
endfunction()

function(lesson_web_site target folder)
    # The page hands the program its environment (the scale factor of the fit mode).
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    set(WEB_MODULE ${target})
    lesson_web_keys(WEB_KEYS)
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
