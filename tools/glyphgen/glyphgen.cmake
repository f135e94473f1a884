# The glyph-art generator, included by glyphtext/CMakeLists.txt (it runs at
# build time to make the library's artwork, so it is defined before it).
if(TARGET glyphgen)
  return()
endif()

find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)

add_executable(glyphgen
  ${CMAKE_CURRENT_LIST_DIR}/main.cc
  ${CMAKE_CURRENT_LIST_DIR}/code_tables.cc
  ${CMAKE_CURRENT_LIST_DIR}/glyph_raster.cc
  ${CMAKE_CURRENT_LIST_DIR}/row_layout.cc
  ${CMAKE_CURRENT_LIST_DIR}/art_builder.cc
  ${CMAKE_CURRENT_LIST_DIR}/writers.cc)
ws_warnings(glyphgen)
target_link_libraries(glyphgen PRIVATE Freetype::Freetype PNG::PNG)
set_target_properties(glyphgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools-bin)

# The fonts the artwork is rendered from, in order of preference.
find_file(GLYPHGEN_FONT_MAIN DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(GLYPHGEN_FONT_FALLBACK CharisSIL-Regular.ttf
  PATHS /usr/share/fonts/truetype/charis NO_DEFAULT_PATH)
# Full-width forms (the strip's slash) come from the CJK font.
find_file(GLYPHGEN_FONT_WIDE NotoSansCJK-Regular.ttc
  PATHS /usr/share/fonts/opentype/noto NO_DEFAULT_PATH)
if(NOT GLYPHGEN_FONT_MAIN AND NOT GLYPHGEN_FONT_FALLBACK)
  message(FATAL_ERROR "glyphgen needs fonts-dejavu-core or fonts-sil-charis (scripts/install-deps.sh)")
endif()
set(GLYPHGEN_FONT_ARGS)
foreach(font GLYPHGEN_FONT_MAIN GLYPHGEN_FONT_FALLBACK GLYPHGEN_FONT_WIDE)
  if(${font})
    list(APPEND GLYPHGEN_FONT_ARGS --font ${${font}})
  endif()
endforeach()
