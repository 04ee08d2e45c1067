# The program installed as a desktop program (`cmake --install build --prefix DIR`, and the
# Debian package that scripts/package.sh makes from the same rules):
#   lib/rinkora/             the executable and its sound module, which it loads from its own folder
#   bin/rinkora              a relative link to the executable, so an unpacked tree starts anywhere
#   share/rinkora/           what the program only reads: card file, sounds, pictures, credits,
#                            rules document and the sample league as shipped
#   share/applications/, share/metainfo/, share/icons/hicolor/   the desktop's entry, metadata and icon
#   share/doc/rinkora/       copyright and changelog; share/man/man1/ the manual page
# The program knows it is installed by share/rinkora beside lib/rinkora (src/app/
# start_folders.cpp) and then keeps each user's leagues in that user's own folder. The folders
# are spelt out rather than taken from GNUInstallDirs, whose library folder on Debian is the
# multiarch one: the program's private files belong in lib/rinkora.

set(RK_APP_ID org.rinkora.Rinkora)
set(RK_INSTALL_LIB lib/rinkora)
set(RK_INSTALL_SHARE share/rinkora)

# The package's version is the project's (CMakeLists.txt). The changelog and the metadata
# are made from their .in files, whose newest entry holds @PROJECT_VERSION@: a new version
# writes the number out in the entry it follows and adds its own entry above it.
set(RK_VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/assets/debian/changelog.in ${RK_SHIPPED_DIR}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/${RK_APP_ID}.metainfo.xml.in
               ${RK_SHIPPED_DIR}/${RK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS rinkora RUNTIME DESTINATION ${RK_INSTALL_LIB})
install(TARGETS rk_sound LIBRARY DESTINATION ${RK_INSTALL_LIB})
file(MAKE_DIRECTORY ${RK_SHIPPED_DIR}/bin)
file(CREATE_LINK ../${RK_INSTALL_LIB}/rinkora ${RK_SHIPPED_DIR}/bin/rinkora SYMBOLIC)
install(FILES ${RK_SHIPPED_DIR}/bin/rinkora DESTINATION bin)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/program/ DESTINATION ${RK_INSTALL_SHARE} PATTERN "*.in" EXCLUDE)
install(DIRECTORY ${RK_MADE_PROGRAM_DIR}/ DESTINATION ${RK_INSTALL_SHARE})
install(FILES "${RK_SHIPPED_DIR}/Sample League.mdb" DESTINATION ${RK_INSTALL_SHARE})

set(_desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
install(FILES ${_desktop}/${RK_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${RK_SHIPPED_DIR}/${RK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
  install(FILES ${_desktop}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${RK_APP_ID}.png)
endforeach()

# Debian's changelog and the manual page are kept compressed, with no name or time stamp in
# the gzip header, so the same text always gives the same bytes.
set(_changelog ${RK_SHIPPED_DIR}/changelog)
add_custom_command(OUTPUT ${RK_SHIPPED_DIR}/changelog.gz
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${_changelog} ${RK_SHIPPED_DIR}/changelog.gz
  DEPENDS ${_changelog}
  VERBATIM)
add_custom_command(OUTPUT ${RK_SHIPPED_DIR}/rinkora.1.gz
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/assets/debian/rinkora.1 ${RK_SHIPPED_DIR}/rinkora.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/debian/rinkora.1
  VERBATIM)
add_custom_target(shipped_docs ALL DEPENDS ${RK_SHIPPED_DIR}/changelog.gz ${RK_SHIPPED_DIR}/rinkora.1.gz)
install(FILES ${PROJECT_SOURCE_DIR}/assets/debian/copyright ${RK_SHIPPED_DIR}/changelog.gz DESTINATION share/doc/rinkora)
install(FILES ${RK_SHIPPED_DIR}/rinkora.1.gz DESTINATION share/man/man1)

# Everything the installed tree holds, built by one target: an install (or cpack) builds
# nothing itself, so that making the package never starts a build of the tests.
add_custom_target(installable)
add_dependencies(installable program shipped_sample_league shipped_docs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rinkora)
set(CPACK_PACKAGE_VERSION ${RK_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion for a card-driven tabletop ice-hockey game")
# The long description under the summary, one paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Rinkora sits beside the board while a tabletop game of ice hockey is played
with action cards: it deals the cards and shows what each says, and keeps the
game clock, the lines, penalties, goals, shots and the box score. It manages
the league the games are played in (rosters, trades, standings, statistics)
and comes with a sample league.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velquard Games <rinkora@velquard.example>")
# Not "games": that section is for packages with a program in /usr/games, and this companion
# to a game on the table is started as /usr/bin/rinkora.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from what the executable and the sound module link (dpkg-shlibdeps
# reads every ELF file of the package, the module that is loaded at run time included).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no binary links but the program needs on a desktop: Qt's platform plugin for X
# (xcb), which Qt loads by name at start, and the Liberation faces (Sans Narrow among them)
# that the windows' fonts map to and whose sizes their captions are laid out in
# (src/platform/qt/fonts.cpp). Sound needs nothing more: sound effects go to PulseAudio from
# Qt Multimedia's own library, and its media plugins ship in that library's package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)
