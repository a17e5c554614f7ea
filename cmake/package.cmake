# SPDX-License-Identifier: GPL-3.0-or-later
#
# "make package": a Debian package of the installed game. Its dependencies
# are computed from the program file, plus what the toolkit loads only at run
# time: the SVG image plug-in for the icon and the Wayland platform.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "spindrel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Spindrel developers")
set(CPACK_PACKAGE_CONTACT "The Spindrel developers <spindrel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tower of Hanoi puzzle for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Three pegs stand on a common base and a tower of 3 to 9 disks is stacked on\n"
    "the starting peg. Carry the tower to the ending peg one disk at a time,\n"
    "never putting a larger disk on a smaller one. Play it with the mouse or the\n"
    "keyboard, or let the computer solve it with animated moves.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-wayland, fonts-liberation2")
# The toolkit's own translations give its standard buttons the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# A viewer that Introduction... can open at the help's introduction.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "evince | okular | atril | pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The same package from the same source: the files' times come from the last
# commit unless the builder sets SOURCE_DATE_EPOCH, as for the help document.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                    OUTPUT_VARIABLE SPINDREL_PACKAGE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(SPINDREL_PACKAGE_EPOCH)
        set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/cpack-epoch.cmake")
        file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "set(ENV{SOURCE_DATE_EPOCH} ${SPINDREL_PACKAGE_EPOCH})\n")
    endif()
endif()
include(CPack)
