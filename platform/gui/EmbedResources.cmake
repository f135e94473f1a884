# ws_embed_bitmaps(target MODULE <module name> BITMAPS <id> <file.bmp> [<id> <file.bmp> ...])
#
# Compiles ".bmp" files into target as bitmap resources of the named module
# (GetModuleHandle(u"<module name>"), "" for the program itself): a source
# file with the bytes and a registrar that runs at load time. The files are
# read when CMake configures; a changed file re-runs the configuration.
include(${CMAKE_CURRENT_LIST_DIR}/BitmapSource.cmake)
set(WS_BITMAP_SOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BitmapSource.cmake CACHE INTERNAL "")

function(ws_embed_bitmaps target)
  cmake_parse_arguments(E "" "MODULE" "BITMAPS" ${ARGN})
  set(pairs ${E_BITMAPS})
  list(LENGTH pairs count)
  set(index 1)
  while(index LESS count)
    list(GET pairs ${index} file)
    get_filename_component(file ${file} ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    list(REMOVE_AT pairs ${index})
    list(INSERT pairs ${index} ${file})
    math(EXPR index "${index} + 2")
  endwhile()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_bitmaps.cc)
  ws_write_bitmap_source(${out} "${E_MODULE}" ${pairs})
  target_sources(${target} PRIVATE ${out})
endfunction()

# ws_embed_generated_bitmaps(target MODULE <module name> GENERATOR <tool> [ARGS ...]
#                            BITMAPS <id> <file.bmp> [<id> <file.bmp> ...])
#
# The same for pictures drawn during the build: GENERATOR (a tool target)
# runs with ARGS and must write every listed file (paths in the build
# tree); the bytes are embedded once it has.
function(ws_embed_generated_bitmaps target)
  cmake_parse_arguments(E "" "MODULE;GENERATOR" "ARGS;BITMAPS" ${ARGN})
  set(files "")
  list(LENGTH E_BITMAPS count)
  set(index 1)
  while(index LESS count)
    list(GET E_BITMAPS ${index} file)
    list(APPEND files ${file})
    math(EXPR index "${index} + 2")
  endwhile()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated_bitmaps.cc)
  string(REPLACE ";" "\\;" pairs "${E_BITMAPS}")
  add_custom_command(
    OUTPUT ${out} ${files}
    COMMAND ${E_GENERATOR} ${E_ARGS}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DMODULE=${E_MODULE} "-DBITMAPS=${pairs}" -P ${WS_BITMAP_SOURCE_SCRIPT}
    DEPENDS ${E_GENERATOR} ${WS_BITMAP_SOURCE_SCRIPT}
    COMMENT "Drawing the pictures of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# ws_add_resources(target FILE <name.rc.txt> [MODULE <module name>] [NAMESPACE <ns>])
#
# Compiles a resource file (strings, menus, dialog templates; the format is
# in docs/resource-files.md) into target with ws_rc at build time: a source
# file that registers them under the module's name ("" for the program
# itself) when the target loads, and a header "<name>_resources.h" naming
# their ids in namespace <ns> (default "res"), on the target's include path.
function(ws_add_resources target)
  cmake_parse_arguments(R "" "FILE;MODULE;NAMESPACE" "" ${ARGN})
  if(NOT R_NAMESPACE)
    set(R_NAMESPACE res)
  endif()
  get_filename_component(input ${R_FILE} ABSOLUTE)
  get_filename_component(stem ${input} NAME)
  string(REGEX REPLACE "\\.rc\\.txt$" "" stem "${stem}")
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(header ${out_dir}/${stem}_resources.h)
  set(source ${out_dir}/${stem}_resources.cc)
  add_custom_command(
    OUTPUT ${source} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ws_rc ${input} ${source} ${header} "${R_MODULE}" ${R_NAMESPACE}
    DEPENDS ws_rc ${input}
    COMMENT "Compiling resources ${stem}.rc.txt"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PRIVATE ${out_dir})
endfunction()
