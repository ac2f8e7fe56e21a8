# Precompiled headers of the standard library (and, for test programs, of
# GoogleTest and GoogleMock), shared by every target of the same kind.
#
# A precompiled header only serves compilations whose flags agree on what it
# records (optimisation on or off, sanitizers, -fPIC against -fPIE); GCC
# otherwise ignores it with a -Winvalid-pch warning and reads the headers as
# text, which is slower but still correct. So there is one host per kind of
# compilation, each an object library of one empty file compiled like its
# consumers, and every target of that kind reuses the host's header
# (REUSE_FROM) instead of writing its own 80-120 MB copy:
#
#   client_pch        library code: the libraries, their test helpers, programs
#   client_pch_tests  the test programs: -fPIE with position-independent code
#
# Only headers that nearly every file reads and that change with the toolchain
# alone go in: a project header here would rebuild every file when it changes.
# nlohmann/json is left out: its precompiled form costs each file about a second
# to load, more than the files that use it save.
# CLIENT_PCH=OFF builds without them.
option(CLIENT_PCH "Precompile the standard library's headers" ON)

set(CLIENT_PCH_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <deque>
    <exception> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span>
    <stdexcept> <string> <string_view> <type_traits> <typeindex> <unordered_map>
    <unordered_set> <utility> <vector>)

if(CLIENT_PCH)
  set(pch_source ${PROJECT_BINARY_DIR}/cmake_pch_host.cpp)
  if(NOT EXISTS ${pch_source})
    file(WRITE ${pch_source} "// Compiles the shared precompiled headers; holds no code.\n")
  endif()

  add_library(client_pch OBJECT ${pch_source})
  target_precompile_headers(client_pch PRIVATE ${CLIENT_PCH_HEADERS})

  if(CLIENT_TESTS)
    add_library(client_pch_tests OBJECT ${pch_source})
    target_link_libraries(client_pch_tests PRIVATE GTest::gtest GTest::gmock)
    # Compiled as the test programs are (executables take -fPIE where libraries
    # take -fPIC).
    if(CMAKE_POSITION_INDEPENDENT_CODE)
      set_target_properties(client_pch_tests PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(client_pch_tests PRIVATE -fPIE)
    endif()
    target_precompile_headers(client_pch_tests PRIVATE ${CLIENT_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endif()

# client_use_pch(<target> <host>): <target> reuses <host>'s precompiled header.
function(client_use_pch target host)
  if(CLIENT_PCH AND TARGET ${host})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

# client_own_pch(<target>): <target>, compiled unlike every host, precompiles the
# standard headers for itself.
function(client_own_pch target)
  if(CLIENT_PCH)
    target_precompile_headers(${target} PRIVATE ${CLIENT_PCH_HEADERS})
  endif()
endfunction()
