# ws_write_bitmap_registrar(out module "id;file;id;file...")
#
# Writes the source file that registers the ".bmp" files as bitmap resources
# of the module when its target loads (used at configure time by
# ws_embed_bitmaps and at build time by WriteBitmapRegistrar.cmake). The
# file is rewritten only when its text changes.
function(ws_write_bitmap_registrar out module pairs)
  set(code "// Generated from .bmp files; do not edit.\n#include <cstdint>\n#include <vector>\n\n#include \"platform/win_resources.h\"\n\nnamespace {\n")
  set(calls "")
  list(LENGTH pairs count)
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
