# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installed game, laid out as Debian lays out its games: the program and
# its manual side by side in a private folder, a link to the program in the
# games folder, and the desktop's files under share.
set(SPINDREL_INSTALL_PKGDIR "lib/games/spindrel" CACHE STRING "Folder of the program and its manual, below the prefix")
set(SPINDREL_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the command, below the prefix")
set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/spindrel")

set(SPINDREL_METAINFO_ID "io.github.spindrel.spindrel")
set(SPINDREL_DATA_DIR "${CMAKE_BINARY_DIR}/share")
configure_file(resources/desktop/${SPINDREL_METAINFO_ID}.metainfo.xml.in
               "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.metainfo.xml.in" @ONLY)
configure_file(resources/desktop/spindrel.desktop.in "${SPINDREL_DATA_DIR}/spindrel.desktop.in" COPYONLY)

# The menu entry and the metainfo in every language of the program.
add_executable(translatedesktop resources/desktop/translatedesktop.cpp)
target_link_libraries(translatedesktop PRIVATE Qt6::Core)
set(SPINDREL_QM_FILES ${SPINDREL_LANGUAGES})
list(TRANSFORM SPINDREL_QM_FILES REPLACE "^(.+)$" "${CMAKE_BINARY_DIR}/spindrel_\\1.qm")
foreach(file IN ITEMS "spindrel.desktop" "${SPINDREL_METAINFO_ID}.metainfo.xml")
    add_custom_command(
        OUTPUT "${SPINDREL_DATA_DIR}/${file}"
        COMMAND translatedesktop "${SPINDREL_DATA_DIR}/${file}.in" "${SPINDREL_DATA_DIR}/${file}" ${SPINDREL_QM_FILES}
        DEPENDS translatedesktop "${SPINDREL_DATA_DIR}/${file}.in" ${SPINDREL_TS_FILES} spindrel_gui_lrelease
        COMMENT "Translating ${file}"
        VERBATIM)
endforeach()
add_custom_target(desktopfiles ALL
                  DEPENDS "${SPINDREL_DATA_DIR}/spindrel.desktop" "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.metainfo.xml")
# The manual page names the installed files by their full paths, and the
# languages.
list(JOIN SPINDREL_LANGUAGES ", " SPINDREL_LANGUAGE_CODES)
set(SPINDREL_INSTALLED_PKGDIR "${CMAKE_INSTALL_PREFIX}/${SPINDREL_INSTALL_PKGDIR}")
configure_file(resources/desktop/spindrel.6.in "${SPINDREL_DATA_DIR}/spindrel.6" @ONLY)

# Manual pages are installed compressed, without a time stamp in the archive.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
    OUTPUT "${SPINDREL_DATA_DIR}/spindrel.6.gz"
    COMMAND "${GZIP_PROGRAM}" -9 -n -c "${SPINDREL_DATA_DIR}/spindrel.6" > "${SPINDREL_DATA_DIR}/spindrel.6.gz"
    DEPENDS "${SPINDREL_DATA_DIR}/spindrel.6"
    VERBATIM)
configure_file(resources/desktop/changelog.in "${SPINDREL_DATA_DIR}/changelog" @ONLY)
add_custom_command(
    OUTPUT "${SPINDREL_DATA_DIR}/changelog.gz"
    COMMAND "${GZIP_PROGRAM}" -9 -n -c "${SPINDREL_DATA_DIR}/changelog" > "${SPINDREL_DATA_DIR}/changelog.gz"
    DEPENDS "${SPINDREL_DATA_DIR}/changelog"
    VERBATIM)
add_custom_target(manpage ALL DEPENDS "${SPINDREL_DATA_DIR}/spindrel.6.gz" "${SPINDREL_DATA_DIR}/changelog.gz")

install(TARGETS spindrel RUNTIME DESTINATION "${SPINDREL_INSTALL_PKGDIR}")
install(FILES ${SPINDREL_HELP_DOCUMENTS} DESTINATION "${SPINDREL_INSTALL_PKGDIR}")

# The command is a relative link, so the tree can be moved or packaged; the
# program finds its manual beside the file the link leads to.
file(RELATIVE_PATH SPINDREL_LINK_TARGET "/${SPINDREL_INSTALL_GAMESDIR}" "/${SPINDREL_INSTALL_PKGDIR}/spindrel")
file(CREATE_LINK "${SPINDREL_LINK_TARGET}" "${CMAKE_BINARY_DIR}/spindrel-link" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/spindrel-link" DESTINATION "${SPINDREL_INSTALL_GAMESDIR}" RENAME spindrel)

install(FILES "${SPINDREL_DATA_DIR}/spindrel.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES resources/spindrel.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/icons/spindrel-${size}.png
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME spindrel.png)
endforeach()
install(FILES "${SPINDREL_DATA_DIR}/spindrel.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES resources/desktop/copyright "${SPINDREL_DATA_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
