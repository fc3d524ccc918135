# What `cmake --install` puts under the prefix: the programs, their menu entries and icons, and the
# description that software centres show.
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
