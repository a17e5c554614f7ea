# SPDX-License-Identifier: GPL-3.0-or-later
#
# One source gives the same bytes wherever and whenever it is built: every
# generated file that holds a date holds this one. It is SOURCE_DATE_EPOCH
# when the builder sets it (dpkg-buildpackage does, from debian/changelog),
# else the release date, which neither git nor the checkout's file times
# can change.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(SPINDREL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND date -u -d "${SPINDREL_RELEASE_DATE}" +%s
                    OUTPUT_VARIABLE SPINDREL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
# The toolkit's resource compiler stores each file's modification time in the
# program, the checkout's for the pictures and the build's for the compiled
# translations, unless SOURCE_DATE_EPOCH is set where it runs; the build tool
# runs every custom command with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SPINDREL_SOURCE_DATE_EPOCH}")
