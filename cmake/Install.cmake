# What `cmake --install` puts under the prefix: the programs, their menu entries and icons, the
# description that software centres show, and the command line's manual page and shell completion.
include(GNUInstallDirs)

set(TV_APP_ID org.tessavorn.Tessavorn)
set(TV_FIX_ID org.tessavorn.Tessafix)
set(TV_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TV_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(TARGET tessavorn)
    install(TARGETS tessavorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TV_PACKAGING_DIR}/${TV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TV_PACKAGING_DIR}/icons/${TV_APP_ID}.svg DESTINATION ${TV_ICON_DIR})
    install(FILES ${TV_PACKAGING_DIR}/${TV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
if(TARGET tessafix)
    install(TARGETS tessafix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TV_PACKAGING_DIR}/${TV_FIX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TV_PACKAGING_DIR}/icons/${TV_FIX_ID}.svg DESTINATION ${TV_ICON_DIR})
endif()
if(TARGET tessavorn-cli)
    install(TARGETS tessavorn-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Debian keeps manual pages gzipped, without a time stamp inside so that builds compare equal.
    set(TV_CLI_MAN ${TV_PACKAGING_DIR}/tessavorn-cli.1)
    find_program(GZIP_PROGRAM gzip)
    if(GZIP_PROGRAM)
        set(TV_CLI_MAN_GZ ${PROJECT_BINARY_DIR}/man/tessavorn-cli.1.gz)
        add_custom_command(OUTPUT ${TV_CLI_MAN_GZ}
                           COMMAND ${CMAKE_COMMAND} -E copy ${TV_CLI_MAN} ${PROJECT_BINARY_DIR}/man/tessavorn-cli.1
                           COMMAND ${GZIP_PROGRAM} -9nf ${PROJECT_BINARY_DIR}/man/tessavorn-cli.1
                           DEPENDS ${TV_CLI_MAN}
                           VERBATIM)
        add_custom_target(tessavorn-cli-man ALL DEPENDS ${TV_CLI_MAN_GZ})
        set(TV_CLI_MAN ${TV_CLI_MAN_GZ})
    endif()
    install(FILES ${TV_CLI_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${TV_PACKAGING_DIR}/tessavorn-cli.bash-completion
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME tessavorn-cli)
endif()
