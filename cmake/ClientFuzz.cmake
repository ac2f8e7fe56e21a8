# client_fuzz_test(<name> SOURCE_DIR <dir> RUNS <count> SECONDS <limit> SEEDS <dir>...)
#
# Builds <dir>, a CMake project of its own whose program is <name>, with clang
# (libFuzzer and its coverage instrumentation need it; the rest builds with
# GCC), and registers a short run of it with CTest under <name>. A fixed seed
# and run count keep the run repeatable; new inputs go to a corpus in the
# build tree, the SEEDS folders are only read. Left out, with a note, where
# clang++ has no libFuzzer.
function(client_fuzz_test name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;RUNS;SECONDS" "SEEDS" ${ARGN})
  if(NOT CLIENT_TESTS)
    return()
  endif()
  find_program(CLIENT_CLANGXX NAMES clang++ clang++-14)
  set(fuzzer_runtime "")
  if(CLIENT_CLANGXX)
    execute_process(COMMAND ${CLIENT_CLANGXX} -print-file-name=libclang_rt.fuzzer-x86_64.a
                    OUTPUT_VARIABLE fuzzer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT (CLIENT_CLANGXX AND IS_ABSOLUTE "${fuzzer_runtime}" AND EXISTS "${fuzzer_runtime}"))
    message(STATUS "clang++ with libFuzzer not found: the ${name} test is left out")
    return()
  endif()
  include(ExternalProject)
  set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  set(launcher)
  if(CCACHE_PROGRAM)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
  endif()
  ExternalProject_Add(${name}_build
    SOURCE_DIR ${ARG_SOURCE_DIR}
    BINARY_DIR ${fuzz_dir}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CLIENT_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DCLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${launcher}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${fuzz_dir}/${name})
  file(MAKE_DIRECTORY ${fuzz_dir}/corpus)
  add_test(NAME ${name}
           COMMAND ${fuzz_dir}/${name} -seed=1 -runs=${ARG_RUNS} -max_total_time=${ARG_SECONDS} -timeout=10
                   -rss_limit_mb=2048 -print_final_stats=1 ${fuzz_dir}/corpus ${ARG_SEEDS}
           WORKING_DIRECTORY ${fuzz_dir})
endfunction()
