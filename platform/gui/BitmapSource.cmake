# ws_write_bitmap_source(<out.cc> <module name> <id> <file.bmp> [<id> <file.bmp> ...])
#
# Writes a C++ source file that holds the bytes of the ".bmp" files and a
# registrar that adds them, at load time, as bitmap resources of the named
# module. Used at configure time by ws_embed_bitmaps and, for pictures made
# during the build, in script mode by ws_embed_generated_bitmaps:
#   cmake -DOUT=<out.cc> -DMODULE=<name> -DBITMAPS=<id;file;...> -P BitmapSource.cmake
function(ws_write_bitmap_source out module)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "ws_write_bitmap_source(${out}): bitmaps come in id and file pairs")
  endif()
  set(code "// Generated from .bmp files; do not edit.\n#include <cstdint>\n#include <vector>\n\n#include \"platform/win_resources.h\"\n\nnamespace {\n")
  set(calls "")
  set(index 0)
  while(index LESS count)
    list(GET pairs ${index} id)
    math(EXPR next "${index} + 1")
    list(GET pairs ${next} file)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND code "const std::uint8_t kBitmap${id}[] = {${bytes}};\n")
    string(APPEND calls "    platform::resources::add_bitmap(m, ${id}, std::vector<std::uint8_t>(kBitmap${id}, kBitmap${id} + sizeof kBitmap${id}));\n")
    math(EXPR index "${index} + 2")
  endwhile()
  string(APPEND code "\nstruct Registrar {\n  Registrar() {\n    HINSTANCE m = platform::resources::module(u\"${module}\");\n${calls}  }\n};\nconst Registrar registrar;\n\n}  // namespace\n")
  file(WRITE ${out}.tmp "${code}")
  file(COPY_FILE ${out}.tmp ${out} ONLY_IF_DIFFERENT)
  file(REMOVE ${out}.tmp)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED OUT)
  ws_write_bitmap_source(${OUT} "${MODULE}" ${BITMAPS})
endif()
