# Entry content, user records, new-word merge and owner-word files of LexCore.
# Included by lexcore/CMakeLists.txt after the LexCore target exists.
target_sources(LexCore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chunk_store.cc
  ${CMAKE_CURRENT_LIST_DIR}/content_access.cc
  ${CMAKE_CURRENT_LIST_DIR}/content_assembly.cc
  ${CMAKE_CURRENT_LIST_DIR}/lexcore_c_content.cc
  ${CMAKE_CURRENT_LIST_DIR}/lexcore_c_records.cc
  ${CMAKE_CURRENT_LIST_DIR}/new_word_file.cc
  ${CMAKE_CURRENT_LIST_DIR}/new_word_merge.cc
  ${CMAKE_CURRENT_LIST_DIR}/new_word_writer.cc
  ${CMAKE_CURRENT_LIST_DIR}/owner_word_file.cc
  ${CMAKE_CURRENT_LIST_DIR}/owner_word_text.cc
  ${CMAKE_CURRENT_LIST_DIR}/owner_word_transfer.cc
  ${CMAKE_CURRENT_LIST_DIR}/user_record_index.cc
  ${CMAKE_CURRENT_LIST_DIR}/user_record_repair.cc
  ${CMAKE_CURRENT_LIST_DIR}/user_record_store.cc
)

function(lexcore_records_test name)
  ws_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cc ${ARGN} LIBS LexCore)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endfunction()

lexcore_records_test(chunk_store_test)
lexcore_records_test(user_record_index_test)
lexcore_records_test(content_assembly_test)
lexcore_records_test(content_decoding_test)
lexcore_records_test(new_word_file_test)
lexcore_records_test(owner_word_file_test)

# The seeds of the new-word and owner-word targets come from fuzz_seeds.cc
# (lexcore/CMakeLists.txt); the chunk store starts from nothing.
foreach(fuzzer new_word_file_fuzzer owner_word_file_fuzzer chunk_store_fuzzer)
  string(REPLACE "_fuzzer" "" seeds ${fuzzer})
  set(corpus)
  if(NOT fuzzer STREQUAL chunk_store_fuzzer)
    set(corpus CORPUS ${lexcore_fuzz_seeds}/${seeds})
  endif()
  ws_add_fuzzer(${fuzzer} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${fuzzer}.cc LIBS LexCore
                DICT ${CMAKE_CURRENT_LIST_DIR}/${fuzzer}.dict ${corpus})
  if(TARGET ${fuzzer})
    target_include_directories(${fuzzer} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
    if(corpus)
      add_dependencies(${fuzzer} lexcore_fuzz_seed_files)
    endif()
  endif()
endforeach()

function(lexcore_engine_test name)
  lexcore_records_test(${name})
  target_link_libraries(${name} PRIVATE platform_services)
endfunction()
lexcore_engine_test(content_access_test)
lexcore_engine_test(user_record_test)
lexcore_engine_test(user_record_repair_test)
lexcore_engine_test(user_record_crash_test)
lexcore_engine_test(new_word_merge_test)
lexcore_engine_test(kept_files_test)
lexcore_engine_test(owner_word_transfer_test)

ws_add_benchmark(lexcore_content_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/content_benchmark.cc LIBS LexCore)
if(TARGET lexcore_content_benchmark)
  target_include_directories(lexcore_content_benchmark PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
