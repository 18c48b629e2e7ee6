# `cmake --install build --prefix DIR`: the game in DIR/bin, its baked resources in DIR/share/velmora/res
# (found from the binary), a desktop entry and an icon, and the licences of what it ships of others: the
# font and the soundfont its scores were rendered with. The binary is stripped, to keep the game small.
include(GNUInstallDirs)
install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\")")
install(DIRECTORY ${VELMORA_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/res)
install(FILES ${PROJECT_SOURCE_DIR}/resources/install/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/art/unicorn/unicorn_portrait.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velmora.svg)
install(FILES /usr/share/doc/fonts-comfortaa/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/font RENAME copyright)
install(FILES /usr/share/doc/fluid-soundfont-gm/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/soundfont RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
