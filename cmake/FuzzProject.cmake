# What every libFuzzer project of the client (src/*/fuzz, built by
# client_fuzz_test with clang) sets up: C++20, Python for the generators, and
# `src` and `gen` for the client's sources and this build's generated files.
# client_fuzz_program(<target>) builds a program with the fuzzer and the sanitizers.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(NOT CLIENT_SOURCE_DIR)
  message(FATAL_ERROR "CLIENT_SOURCE_DIR must name the client's source tree")
endif()
set(src ${CLIENT_SOURCE_DIR}/src)
set(gen ${CMAKE_CURRENT_BINARY_DIR}/gen)

function(client_fuzz_program target)
  set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer -Wall -Wextra -Wno-unused-parameter)
  target_link_options(${target} PRIVATE ${sanitizers})
endfunction()

# For a reader that shares its file with code the fuzzer does not run: every
# function in a section of its own, and the sections nothing reaches from the
# fuzzer dropped at link time, so that the program links without the rest of
# the client. A reference from code the reader does run still fails the link.
function(client_fuzz_reader_sections target)
  target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  # lld drops the coverage tables of dropped code with it; GNU ld keeps them and what they name.
  target_link_options(${target} PRIVATE -fuse-ld=lld -Wl,--gc-sections)
endfunction()
