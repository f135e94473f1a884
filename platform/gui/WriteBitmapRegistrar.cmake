# cmake -DOUT=<file.cc> -DMODULE=<name> -DPAIRS=<id|file|id|file...> -P WriteBitmapRegistrar.cmake
# The build-time side of ws_embed_generated_bitmaps.
include(${CMAKE_CURRENT_LIST_DIR}/BitmapRegistrar.cmake)
string(REPLACE "|" ";" pairs "${PAIRS}")
ws_write_bitmap_registrar(${OUT} "${MODULE}" "${pairs}")
