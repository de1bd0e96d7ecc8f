# The Windows package: cmake --install lays out a folder that runs as it is, lesson.exe
# with the Qt DLLs and plugins it loads, the MinGW runtime, the licences and a README;
# CPack zips it and makes an installer of it (NSIS, from windows/NSIS.template.in).

set(qt_modules Qt6::Core Qt6::Gui Qt6::Widgets)
set(qt_plugins platforms Qt6::QWindowsIntegrationPlugin styles Qt6::QWindowsVistaStylePlugin)
set(mingw_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND mingw_runtime ${path})
endforeach()

# The build's own programs, the tests among them, run under Wine from the build folder:
# what they load stands beside them, with Qt Test and the plugins that tests use.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(runtime_copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles ${bin}/imageformats
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mingw_runtime} ${bin})
foreach(module IN LISTS qt_modules ITEMS Qt6::Test)
    if(TARGET ${module})
        list(APPEND runtime_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different
             $<TARGET_FILE:${module}> ${bin})
    endif()
endforeach()
foreach(folder_plugin IN ITEMS platforms Qt6::QWindowsIntegrationPlugin
                               platforms Qt6::QOffscreenIntegrationPlugin
                               styles Qt6::QWindowsVistaStylePlugin imageformats Qt6::QICOPlugin)
    if(folder_plugin MATCHES "::")
        list(APPEND runtime_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different
             $<TARGET_FILE:${folder_plugin}> ${bin}/${folder})
    else()
        set(folder ${folder_plugin})
    endif()
endforeach()
add_custom_target(windows_runtime ALL ${runtime_copies} VERBATIM)

# The package's folder.
install(TARGETS lesson RUNTIME DESTINATION .)
foreach(module IN LISTS qt_modules)
    install(FILES $<TARGET_FILE:${module}> DESTINATION .)
endforeach()
while(qt_plugins)
    list(POP_FRONT qt_plugins folder plugin)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endwhile()
install(FILES ${mingw_runtime} DESTINATION .)
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                               \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${binary} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licences/ DESTINATION licences/Qt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences/MinGW-w64
        RENAME gcc-runtime-libraries.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences/MinGW-w64
        RENAME mingw-w64-winpthreads.txt)
install(FILES ${PROJECT_BINARY_DIR}/windows-package-readme.txt DESTINATION . RENAME README.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME lesson)
set(CPACK_PACKAGE_VENDOR "Lesson developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME lesson-${PROJECT_VERSION}-win64)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/PackageNames.cmake)
# The installer: per machine, under Program Files, two Start-menu entries and its
# uninstaller in "Programs and Features"; nothing else.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Массив по шагам")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lesson)
set(CPACK_NSIS_PACKAGE_NAME "Массив по шагам")
set(CPACK_NSIS_DISPLAY_NAME "Массив по шагам")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icon/lesson.ico)
