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
# The menu entry is named after the id, as the session bus that starts and
# raises the game through it needs.
set(SPINDREL_DESKTOP_FILE "${SPINDREL_METAINFO_ID}.desktop")
configure_file(resources/desktop/${SPINDREL_DESKTOP_FILE}.in "${SPINDREL_DATA_DIR}/${SPINDREL_DESKTOP_FILE}.in" COPYONLY)

# The menu entry and the metainfo in every language of the program.
add_executable(translatedesktop resources/desktop/translatedesktop.cpp)
target_link_libraries(translatedesktop PRIVATE Qt6::Core)
set(SPINDREL_QM_FILES ${SPINDREL_LANGUAGES})
list(TRANSFORM SPINDREL_QM_FILES REPLACE "^(.+)$" "${CMAKE_BINARY_DIR}/spindrel_\\1.qm")
foreach(file IN ITEMS "${SPINDREL_DESKTOP_FILE}" "${SPINDREL_METAINFO_ID}.metainfo.xml")
    add_custom_command(
        OUTPUT "${SPINDREL_DATA_DIR}/${file}"
        COMMAND translatedesktop "${SPINDREL_DATA_DIR}/${file}.in" "${SPINDREL_DATA_DIR}/${file}" ${SPINDREL_QM_FILES}
        DEPENDS translatedesktop "${SPINDREL_DATA_DIR}/${file}.in" ${SPINDREL_TS_FILES} spindrel_gui_lrelease
        COMMENT "Translating ${file}"
        VERBATIM)
endforeach()
add_custom_target(desktopfiles ALL
                  DEPENDS "${SPINDREL_DATA_DIR}/${SPINDREL_DESKTOP_FILE}" "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.metainfo.xml")
# The manual page names the installed files by their full paths, and the
# languages.
list(JOIN SPINDREL_LANGUAGES ", " SPINDREL_LANGUAGE_CODES)
set(SPINDREL_INSTALLED_PKGDIR "${CMAKE_INSTALL_PREFIX}/${SPINDREL_INSTALL_PKGDIR}")
configure_file(resources/desktop/spindrel.6.in "${SPINDREL_DATA_DIR}/spindrel.6" @ONLY)
# The session bus's entry for the game, naming the installed program.
configure_file(resources/desktop/${SPINDREL_METAINFO_ID}.service.in "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.service" @ONLY)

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
# The manual page in every other language, made by po4a from the English
# one: resources/translations/man_<code>.po holds a language's paragraphs.
# The PO file is filled in as the page is, so that the placeholders match;
# a paragraph not translated yet stays English (--keep 0). One po4a
# configuration names every language's files; each page is made on its own
# (--translate-only), and the PO files are only read (--no-update).
find_program(PO4A_PROGRAM po4a REQUIRED)
set(SPINDREL_PO4A_CONFIG "${SPINDREL_DATA_DIR}/man/po4a.cfg")
set(SPINDREL_MANPAGES "${SPINDREL_DATA_DIR}/spindrel.6.gz")
set(SPINDREL_MANPAGE_LANGUAGES "")
foreach(code IN LISTS SPINDREL_LANGUAGES)
    set(po "${CMAKE_SOURCE_DIR}/resources/translations/man_${code}.po")
    if(NOT EXISTS "${po}")
        continue()
    endif()
    set(folder "${SPINDREL_DATA_DIR}/man/${code}")
    configure_file("${po}" "${folder}/spindrel.6.po" @ONLY)
    add_custom_command(
        OUTPUT "${folder}/spindrel.6.gz"
        COMMAND "${PO4A_PROGRAM}" --no-update --keep 0 --master-charset UTF-8 --localized-charset UTF-8
                --translate-only "${folder}/spindrel.6" "${SPINDREL_PO4A_CONFIG}"
        COMMAND "${GZIP_PROGRAM}" -9 -n -f "${folder}/spindrel.6"
        DEPENDS "${SPINDREL_DATA_DIR}/spindrel.6" "${folder}/spindrel.6.po" "${SPINDREL_PO4A_CONFIG}"
        COMMENT "Translating the manual page into ${code}"
        VERBATIM)
    list(APPEND SPINDREL_MANPAGES "${folder}/spindrel.6.gz")
    list(APPEND SPINDREL_MANPAGE_LANGUAGES "${code}")
endforeach()
# Written only when it changes, so that a new configure remakes no page.
list(JOIN SPINDREL_MANPAGE_LANGUAGES " " SPINDREL_PO4A_LANGUAGES)
file(CONFIGURE OUTPUT "${SPINDREL_PO4A_CONFIG}" @ONLY CONTENT
"[po4a_langs] @SPINDREL_PO4A_LANGUAGES@
[po4a_paths] @SPINDREL_DATA_DIR@/man/spindrel.pot $lang:@SPINDREL_DATA_DIR@/man/$lang/spindrel.6.po
[type: man] @SPINDREL_DATA_DIR@/spindrel.6 $lang:@SPINDREL_DATA_DIR@/man/$lang/spindrel.6
")
add_custom_target(manpage ALL DEPENDS ${SPINDREL_MANPAGES} "${SPINDREL_DATA_DIR}/changelog.gz")

# "cmake --build --preset default --target update_manpage_translations" brings
# the template and every language's PO file up to date with the English page,
# and starts the PO file of a language that has none.
list(JOIN SPINDREL_LANGUAGES " " SPINDREL_LANGUAGE_LIST)
file(WRITE "${CMAKE_BINARY_DIR}/po4a.cfg"
     "[po4a_langs] ${SPINDREL_LANGUAGE_LIST}\n"
     "[po4a_paths] resources/translations/man.pot $lang:resources/translations/man_$lang.po\n"
     "[type: man] resources/desktop/spindrel.6.in $lang:${CMAKE_BINARY_DIR}/po4a/spindrel.$lang.6\n")
add_custom_target(update_manpage_translations
    COMMAND "${PO4A_PROGRAM}" --no-translations --porefs never --master-charset UTF-8 --localized-charset UTF-8
            --msgmerge-opt --no-wrap "${CMAKE_BINARY_DIR}/po4a.cfg"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    VERBATIM)

install(TARGETS spindrel RUNTIME DESTINATION "${SPINDREL_INSTALL_PKGDIR}")
install(FILES ${SPINDREL_HELP_DOCUMENTS} DESTINATION "${SPINDREL_INSTALL_PKGDIR}")

# The command is a relative link, so the tree can be moved or packaged; the
# program finds its manual beside the file the link leads to.
file(RELATIVE_PATH SPINDREL_LINK_TARGET "/${SPINDREL_INSTALL_GAMESDIR}" "/${SPINDREL_INSTALL_PKGDIR}/spindrel")
file(CREATE_LINK "${SPINDREL_LINK_TARGET}" "${CMAKE_BINARY_DIR}/spindrel-link" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/spindrel-link" DESTINATION "${SPINDREL_INSTALL_GAMESDIR}" RENAME spindrel)

install(FILES "${SPINDREL_DATA_DIR}/${SPINDREL_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.service" DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/services")
install(FILES "${SPINDREL_DATA_DIR}/${SPINDREL_METAINFO_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES resources/spindrel.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/icons/spindrel-${size}.png
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME spindrel.png)
endforeach()
install(FILES "${SPINDREL_DATA_DIR}/spindrel.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
foreach(code IN LISTS SPINDREL_MANPAGE_LANGUAGES)
    install(FILES "${SPINDREL_DATA_DIR}/man/${code}/spindrel.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/${code}/man6")
endforeach()
install(FILES resources/desktop/copyright "${SPINDREL_DATA_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
