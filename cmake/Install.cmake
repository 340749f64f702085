# The window's icon, and what `cmake --install` puts in place: the game in bin and its data in share/tallowfern.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${TALLOWFERN_BAKED_DIR}/icon.png)
add_custom_command(OUTPUT ${icon} DEPENDS ${TALLOWFERN_CONTENT_DIR}/icon.svg VERBATIM
                   COMMAND ${RSVG_CONVERT} --width 128 --output ${icon} ${TALLOWFERN_CONTENT_DIR}/icon.svg)
add_custom_target(tallowfern_icon DEPENDS ${icon})
add_dependencies(tallowfern_content tallowfern_icon)

install(TARGETS tallowfern RUNTIME DESTINATION bin)
install(DIRECTORY ${TALLOWFERN_CONTENT_DIR}/ DESTINATION share/tallowfern/content PATTERN *.svg EXCLUDE)
install(DIRECTORY ${TALLOWFERN_BAKED_DIR}/ DESTINATION share/tallowfern/baked)
install(FILES ${TALLOWFERN_CONTENT_DIR}/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tallowfern.svg)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/tallowfern.desktop DESTINATION share/applications)
