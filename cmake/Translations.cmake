# The game's words in other languages: each po/LANG.po compiled by msgfmt into
# share/locale/LANG/LC_MESSAGES/kavela.mo, in the build tree (beside its share/kavela, where
# the game looks for it) and installed. A new language is one more po/LANG.po, made from the
# template po/kavela.pot (po/update.sh writes it anew from the art and the sources).
find_program(KAVELA_MSGFMT msgfmt REQUIRED)
file(GLOB KAVELA_CATALOGUES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/*.po")
set(KAVELA_MO_FILES "")
foreach(po ${KAVELA_CATALOGUES})
  get_filename_component(language "${po}" NAME_WE)
  set(folder "${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
  add_custom_command(OUTPUT "${folder}/kavela.mo"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND ${KAVELA_MSGFMT} --check -o "${folder}/kavela.mo" "${po}"
    DEPENDS "${po}" COMMENT "Compiling the ${language} catalogue" VERBATIM)
  list(APPEND KAVELA_MO_FILES "${folder}/kavela.mo")
  install(FILES "${folder}/kavela.mo" DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(kavela_translations ALL DEPENDS ${KAVELA_MO_FILES})
add_dependencies(kavela_platform kavela_translations)

# The art's part of the template, for po/update.sh.
add_executable(kavela-words ${CMAKE_SOURCE_DIR}/tools/words/main.cpp)
target_link_libraries(kavela-words PRIVATE kavela_platform)
