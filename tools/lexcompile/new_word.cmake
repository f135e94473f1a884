# The "new-words" output mode of lexcompile (new_word_output.cc).
target_sources(lexcompile PRIVATE ${CMAKE_CURRENT_LIST_DIR}/new_word_output.cc)

ws_add_test(lexcompile_new_word_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/new_word_output_test.cc
  LIBS LexCore platform_services)
target_compile_definitions(lexcompile_new_word_test PRIVATE LEXCOMPILE_PATH="$<TARGET_FILE:lexcompile>")
target_include_directories(lexcompile_new_word_test PRIVATE ${CMAKE_SOURCE_DIR}/lexcore)
add_dependencies(lexcompile_new_word_test lexcompile)
