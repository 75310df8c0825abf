# The game as a desktop installs it. The binary finds its data as share/kavela beside the
# folder it lives in or above it (src/platform/xdg/GameDataFolder.cpp), so the build tree
# gets the same folder, ${CMAKE_BINARY_DIR}/share/kavela, with the art and sounds linked in
# and the heroine's page and icons drawn at build time by the game's own renderer.
#   cmake --install build/release --prefix /usr      (DESTDIR is honoured)

set(KAVELA_APP_ID org.kavela.kavela)
# Every address of the game's publisher (its home page; the listing's screenshots live below it):
# the placeholder until the game has a home, set with -DKAVELA_HOMEPAGE=https://...
set(KAVELA_HOMEPAGE "https://kavela.example" CACHE STRING "The publisher's home page of the game (AppStream screenshots live below it)")
# The day of this version's release, as debian/changelog has it.
set(KAVELA_RELEASE_DATE 2027-01-03)
set(KAVELA_STAGE "${CMAKE_BINARY_DIR}/${KAVELA_DATA_SUBDIR}")
set(KAVELA_DESKTOP "${CMAKE_SOURCE_DIR}/assets/desktop")
set(KAVELA_ICON_SIZES 16 24 32 48 64 128 256)

# The build tree's data folder: links to the art and the rendered sounds, and the font set-up.
file(MAKE_DIRECTORY "${KAVELA_STAGE}")
foreach(pair "art;${CMAKE_SOURCE_DIR}/assets/art" "sound;${KAVELA_SOUND_DIR}")
  list(GET pair 0 link)
  list(GET pair 1 target)
  file(RELATIVE_PATH relative "${KAVELA_STAGE}" "${target}")
  file(REMOVE "${KAVELA_STAGE}/${link}")
  file(CREATE_LINK "${relative}" "${KAVELA_STAGE}/${link}" SYMBOLIC)
endforeach()
get_filename_component(KAVELA_FONT_FOLDER "${KAVELA_FONT_FILE}" DIRECTORY)
configure_file("${KAVELA_DESKTOP}/fonts.conf.in" "${KAVELA_STAGE}/fonts.conf" @ONLY)
configure_file("${KAVELA_DESKTOP}/${KAVELA_APP_ID}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/desktop/${KAVELA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${KAVELA_DESKTOP}/kavela.6" "${CMAKE_BINARY_DIR}/desktop/kavela.6" @ONLY)

# The icons in every size (the 64 px one is also the window's icon) and the heroine's page
# with pictures of her, drawn from the doll's art.
add_executable(kavela-desktop-art ${CMAKE_SOURCE_DIR}/tools/desktop-art/main.cpp)
target_link_libraries(kavela-desktop-art PRIVATE kavela_game PkgConfig::RSVG)
set(icons "")
foreach(size ${KAVELA_ICON_SIZES})
  list(APPEND icons "${CMAKE_BINARY_DIR}/desktop/icons/kavela-${size}.png")
endforeach()
add_custom_command(OUTPUT ${icons} "${KAVELA_STAGE}/icon.png"
  COMMAND kavela-desktop-art icons "${KAVELA_DESKTOP}/kavela.svg" "${CMAKE_BINARY_DIR}/desktop/icons" ${KAVELA_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_BINARY_DIR}/desktop/icons/kavela-64.png" "${KAVELA_STAGE}/icon.png"
  DEPENDS kavela-desktop-art "${KAVELA_DESKTOP}/kavela.svg"
  COMMENT "Drawing the game's icons" VERBATIM)
# The pictures follow the doll's art: redrawn when a sheet of hers changes.
file(GLOB doll_art CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/Doll*")
set(page "${KAVELA_STAGE}/page")
add_custom_command(OUTPUT "${page}/kavela_zoze.html" "${page}/kavela-look-1.png"
  COMMAND ${CMAKE_COMMAND} -E env KAVELA_ART_DIR=${CMAKE_SOURCE_DIR}/assets/art
          LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
          $<TARGET_FILE:kavela-desktop-art> portraits "${page}"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/page/kavela_zoze.html" "${page}/kavela_zoze.html"
  DEPENDS kavela-desktop-art "${CMAKE_SOURCE_DIR}/assets/page/kavela_zoze.html" ${doll_art}
  COMMENT "Drawing the heroine's page" VERBATIM)
# The ink box of every drawing, measured by the game's renderer for the art's words in each
# language, so a start from an empty cache measures nothing.
file(GLOB all_art CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/*")
set(KAVELA_LANGUAGES ja)
foreach(po ${KAVELA_CATALOGUES})
  get_filename_component(language "${po}" NAME_WE)
  list(APPEND KAVELA_LANGUAGES ${language})
endforeach()
add_custom_command(OUTPUT "${KAVELA_STAGE}/ink.made"
  COMMAND ${CMAKE_COMMAND} -E env KAVELA_ART_DIR=${CMAKE_SOURCE_DIR}/assets/art
          KAVELA_LOCALE_DIR=${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_LOCALEDIR}
          LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
          $<TARGET_FILE:kavela-desktop-art> ink "${KAVELA_STAGE}/ink" ${KAVELA_LANGUAGES}
  COMMAND ${CMAKE_COMMAND} -E touch "${KAVELA_STAGE}/ink.made"
  DEPENDS kavela-desktop-art ${all_art} ${KAVELA_MO_FILES}
  COMMENT "Measuring the art's ink" VERBATIM)
add_custom_target(kavela_desktop_files ALL DEPENDS ${icons} "${KAVELA_STAGE}/icon.png" "${page}/kavela_zoze.html"
  "${KAVELA_STAGE}/ink.made")
add_dependencies(kavela kavela_desktop_files)

install(TARGETS kavela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/art/" DESTINATION ${KAVELA_DATA_SUBDIR}/art)
install(FILES ${KAVELA_SOUND_FILES} DESTINATION ${KAVELA_DATA_SUBDIR}/sound)
install(FILES "${KAVELA_STAGE}/fonts.conf" "${KAVELA_STAGE}/icon.png" DESTINATION ${KAVELA_DATA_SUBDIR})
install(DIRECTORY "${page}" "${KAVELA_STAGE}/ink" DESTINATION ${KAVELA_DATA_SUBDIR})
install(FILES "${KAVELA_DESKTOP}/${KAVELA_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_BINARY_DIR}/desktop/${KAVELA_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${KAVELA_DESKTOP}/kavela.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KAVELA_APP_ID}.svg)
foreach(size ${KAVELA_ICON_SIZES})
  install(FILES "${CMAKE_BINARY_DIR}/desktop/icons/kavela-${size}.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KAVELA_APP_ID}.png)
endforeach()
install(FILES "${CMAKE_BINARY_DIR}/desktop/kavela.6" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/README.md" DESTINATION ${CMAKE_INSTALL_DOCDIR})
