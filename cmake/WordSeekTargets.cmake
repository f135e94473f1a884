# Helpers shared by every subsystem's CMakeLists.txt.
#
#   ws_warnings(target)                     warnings on, as errors in CI
#   ws_add_test(name SOURCES ... LIBS ...)  a GoogleTest program registered with ctest
#   ws_add_fuzzer(name SOURCES ... LIBS ...) a libFuzzer target (WORDSEEK_FUZZ builds only),
#                                           registered with ctest as a short run over
#                                           its seed corpus folder CORPUS (optional), with
#                                           the libFuzzer dictionary DICT (optional)
#   ws_add_benchmark(name SOURCES ... LIBS ...) a Google Benchmark program

include(GoogleTest)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
if(WORDSEEK_BENCH)
  find_package(benchmark QUIET)
endif()

set(WORDSEEK_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/test-bin)
# The one list of leak-checker suppressions, for every test and fuzz run.
set(WORDSEEK_LSAN_ENV "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
set(WORDSEEK_FUZZ_SECONDS 15 CACHE STRING "Length of each fuzz target's smoke run in the test suite")
if(WORDSEEK_FUZZ AND NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()

if(WORDSEEK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(WORDSEEK_FUZZ)
  # Every object is instrumented for coverage; only fuzz targets link the fuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(ws_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
  if(DEFINED ENV{CI} OR WORDSEEK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(ws_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  ws_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${WORDSEEK_TEST_BIN_DIR}
    BUILD_RPATH "${WORDSEEK_BIN_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "WORDSEEK_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;${WORDSEEK_LSAN_ENV}")
endfunction()

function(ws_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;DICT" "SOURCES;LIBS" ${ARGN})
  if(NOT WORDSEEK_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-bin
    BUILD_RPATH "${WORDSEEK_BIN_DIR}")
  add_dependencies(fuzzers ${name})
  set(corpus_dir ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${corpus_dir})
  set(seed_args)
  if(F_CORPUS)
    set(seed_args ${F_CORPUS})
  endif()
  if(F_DICT)
    list(PREPEND seed_args -dict=${F_DICT})
  endif()
  # A short smoke run in the test suite; longer runs are done by hand (docs/fuzzing.md).
  add_test(NAME fuzz.${name}
    COMMAND ${name} -max_total_time=${WORDSEEK_FUZZ_SECONDS} -timeout=5 -rss_limit_mb=2048 ${corpus_dir} ${seed_args})
  set_tests_properties(fuzz.${name} PROPERTIES ENVIRONMENT "${WORDSEEK_LSAN_ENV}")
endfunction()

function(ws_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT WORDSEEK_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  ws_warnings(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin
    BUILD_RPATH "${WORDSEEK_BIN_DIR}")
endfunction()
