# client_fuzz_test(<name> SOURCE_DIR <dir> RUNS <count> SECONDS <limit> SEEDS <dir>...
#                  [RSS_LIMIT_MB <mb>] [MAX_LEN <bytes>])
#
# Builds <dir>, a CMake project of its own that makes the program <name>, with
# clang (libFuzzer and its coverage instrumentation need it; the rest builds
# with GCC), and registers a short run of it with CTest under <name>. A fixed
# seed and run count keep the run repeatable; new inputs go to a corpus in the
# build tree (fuzz/corpus/<name>), the SEEDS folders are only read. Left out,
# with a note, where clang++ has no libFuzzer.
#
# One project may make several programs: every call with the same SOURCE_DIR
# shares one clang build step, named after the library that holds the folder
# ("net_fuzz_build" for src/net/fuzz). RSS_LIMIT_MB (default 2048) is the
# memory cap of a run, MAX_LEN the longest input libFuzzer makes (its own
# default when not given). The clang builds run one at a time, each with
# CLIENT_FUZZ_BUILD_JOBS compile jobs, beside the main build's own jobs, so
# that they add a bounded load to it. `tools/fuzz.sh` (make fuzz) runs every registered
# program for longer; it finds them in the build tree's fuzz-targets.txt.
function(client_fuzz_test name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;RUNS;SECONDS;RSS_LIMIT_MB;MAX_LEN" "SEEDS" ${ARGN})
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
  if(NOT ARG_RSS_LIMIT_MB)
    set(ARG_RSS_LIMIT_MB 2048)
  endif()
  set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  get_filename_component(owner ${ARG_SOURCE_DIR} DIRECTORY)
  get_filename_component(owner ${owner} NAME)
  set(step ${owner}_fuzz_build)
  set(CLIENT_FUZZ_BUILD_JOBS 4 CACHE STRING "Compile jobs of each fuzz project's clang build (they run one at a time)")
  if(NOT TARGET ${step})
    include(ExternalProject)
    set(launcher)
    if(CCACHE_PROGRAM)
      set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
    endif()
    ExternalProject_Add(${step}
      SOURCE_DIR ${ARG_SOURCE_DIR}
      BINARY_DIR ${fuzz_dir}
      # -O1 with line tables only, as fuzzing services build: stack traces keep file and line,
      # and the build is faster and a fraction of the size of -O2 -g.
      CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CLIENT_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG"
                 -DCLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${launcher}
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j ${CLIENT_FUZZ_BUILD_JOBS}
      BUILD_ALWAYS ON
      # Ninja's console pool runs one such step at a time.
      USES_TERMINAL_BUILD ON
      INSTALL_COMMAND ""
      BUILD_BYPRODUCTS ${fuzz_dir}/${name})
  endif()
  set(corpus ${fuzz_dir}/corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  set(options -rss_limit_mb=${ARG_RSS_LIMIT_MB} -timeout=10)
  if(ARG_MAX_LEN)
    list(APPEND options -max_len=${ARG_MAX_LEN})
  endif()
  add_test(NAME ${name}
           COMMAND ${fuzz_dir}/${name} -seed=1 -runs=${ARG_RUNS} -max_total_time=${ARG_SECONDS} ${options}
                   -print_final_stats=1 ${corpus} ${ARG_SEEDS}
           WORKING_DIRECTORY ${fuzz_dir})
  # One line per program for tools/fuzz.sh: name, program, corpus, options, seed folders.
  string(REPLACE ";" " " options_text "${options}")
  string(REPLACE ";" " " seeds_text "${ARG_SEEDS}")
  set_property(GLOBAL APPEND PROPERTY CLIENT_FUZZ_TARGETS
               "${name}|${fuzz_dir}/${name}|${corpus}|${options_text}|${seeds_text}")
  get_property(lines GLOBAL PROPERTY CLIENT_FUZZ_TARGETS)
  string(REPLACE ";" "\n" text "${lines}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${text}\n")
endfunction()
