set(WS_EMBED_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "where the resource-embedding helpers are")
include(${CMAKE_CURRENT_LIST_DIR}/BitmapRegistrar.cmake)

# ws_embed_bitmaps(target MODULE <module name> BITMAPS <id> <file.bmp> [<id> <file.bmp> ...])
#
# Compiles ".bmp" files into target as bitmap resources of the named module
# (GetModuleHandle(u"<module name>"), "" for the program itself): a source
# file with the bytes and a registrar that runs at load time. The files are
# read when CMake configures; a changed file re-runs the configuration.
# Sets out_pairs to the id / file pairs with each file made absolute
# against folder, and out_files to the files alone.
function(ws_bitmap_pairs out_pairs out_files folder)
  list(LENGTH ARGN count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "BITMAPS takes id and file pairs")
  endif()
  set(pairs "")
  set(files "")
  set(index 0)
  while(index LESS count)
    list(GET ARGN ${index} id)
    math(EXPR next "${index} + 1")
    list(GET ARGN ${next} file)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${folder})
    list(APPEND pairs ${id} ${file})
    list(APPEND files ${file})
    math(EXPR index "${index} + 2")
  endwhile()
  set(${out_pairs} "${pairs}" PARENT_SCOPE)
  set(${out_files} "${files}" PARENT_SCOPE)
endfunction()

function(ws_embed_bitmaps target)
  cmake_parse_arguments(E "" "MODULE" "BITMAPS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_bitmaps.cc)
  ws_bitmap_pairs(pairs files ${CMAKE_CURRENT_SOURCE_DIR} ${E_BITMAPS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  ws_write_bitmap_registrar(${out} "${E_MODULE}" "${pairs}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# ws_embed_generated_bitmaps(target MODULE <module name> GENERATOR <tool target>
#                            BITMAPS <id> <file name> [<id> <file name> ...])
#
# The same for ".bmp" files a program of the build draws: GENERATOR runs at
# build time with an output folder as its one argument and must write the
# named files there; the registrar is written from them afterwards.
function(ws_embed_generated_bitmaps target)
  cmake_parse_arguments(E "" "MODULE;GENERATOR" "BITMAPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated_bitmaps)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_bitmaps.cc)
  ws_bitmap_pairs(pairs files ${dir} ${E_BITMAPS})
  string(REPLACE ";" "|" pairs_arg "${pairs}")
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${E_GENERATOR} ${dir}
    DEPENDS ${E_GENERATOR}
    COMMENT "Drawing the pictures of ${target}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DMODULE=${E_MODULE} -DPAIRS=${pairs_arg}
            -P ${WS_EMBED_RESOURCES_DIR}/WriteBitmapRegistrar.cmake
    DEPENDS ${files} ${WS_EMBED_RESOURCES_DIR}/WriteBitmapRegistrar.cmake ${WS_EMBED_RESOURCES_DIR}/BitmapRegistrar.cmake
    COMMENT "Embedding the pictures of ${target}"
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
