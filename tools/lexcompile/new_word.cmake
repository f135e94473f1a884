# The "new-words" output mode of lexcompile (new_word_output.cc).
target_sources(lexcompile PRIVATE ${CMAKE_CURRENT_LIST_DIR}/new_word_output.cc)
