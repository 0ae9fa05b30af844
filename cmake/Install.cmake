# What `cmake --install` puts under the prefix: the program in bin/, the generated assets in
# share/pomerune/ (which the program finds from its own folder), the desktop entry, the icon in
# the sizes of the hicolor theme, the AppStream metainfo, and the licences.
include(GNUInstallDirs)

set(POMERUNE_APP_ID varnek.lomat.pomerune)
# The sizes the asset generator draws the icon at (tools/assetgen/AppIcon.cpp).
set(POMERUNE_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS pomerune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${POMERUNE_GENERATED_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pomerune
        PATTERN fonts EXCLUDE)
# The fonts are Debian's M+ fonts under other names: linked to the system's files where they are
# the same, copied only where they are not.
install(CODE "set(POMERUNE_FONTS_FROM \"${POMERUNE_GENERATED_ASSETS_DIR}/fonts\")
              set(POMERUNE_FONTS_TO \"${CMAKE_INSTALL_DATADIR}/pomerune/fonts\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallFonts.cmake)

install(FILES packaging/${POMERUNE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${POMERUNE_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${POMERUNE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${POMERUNE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${POMERUNE_ICON_SIZES})
    install(FILES ${POMERUNE_GENERATED_ASSETS_DIR}/icons/pomerune-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${POMERUNE_APP_ID}.png)
endforeach()
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
