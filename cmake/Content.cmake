# A program finds its data in ../share/tallowfern, in the build tree as after installing: "content" holds the
# files as they are written, "baked" what the build makes from them.
set(TALLOWFERN_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(TALLOWFERN_DATA_DIR ${CMAKE_BINARY_DIR}/share/tallowfern)
set(TALLOWFERN_BAKED_DIR ${TALLOWFERN_DATA_DIR}/baked)

file(MAKE_DIRECTORY ${TALLOWFERN_BAKED_DIR})
file(CREATE_LINK ${TALLOWFERN_CONTENT_DIR} ${TALLOWFERN_DATA_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content ${TALLOWFERN_DATA_DIR}/test-content SYMBOLIC)

# Each baker adds its own step with add_dependencies(tallowfern_content ...).
add_custom_target(tallowfern_content ALL)

file(MAKE_DIRECTORY ${TALLOWFERN_BAKED_DIR}/fonts)
foreach(font Manrope-Medium Manrope-SemiBold Manrope-Bold Manrope-ExtraBold
             Vollkorn-Medium Vollkorn-MediumItalic Vollkorn-Bold Vollkorn-Black)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES manrope vollkorn REQUIRED)
    file(COPY_FILE ${FONT_${font}} ${TALLOWFERN_BAKED_DIR}/fonts/${font}.ttf ONLY_IF_DIFFERENT)
endforeach()
