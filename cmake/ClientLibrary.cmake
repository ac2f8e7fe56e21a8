# client_library(<name> [RECURSIVE] [DEPS <targets>...] [TEST_DEPS <targets>...] [EXCLUDE <subdirs>...])
#
# Builds the library <name> from the .cpp files of the current directory
# (with RECURSIVE, of its subdirectories too). Files ending in Test.cpp form the
# test program <name>_tests, registered with CTest under that name. Files under
# testing/ form <name>_testing, a helper library for this and later test programs.
#
# The library is static, or shared with CLIENT_SHARED_LIBS (the dev preset): then a
# test program holds only its own code and links in a moment, instead of copying
# every library below it. The test helper libraries stay static (they are small
# and only test programs link them).
#
# EXCLUDE names subdirectories that form libraries of their own (a later layer
# kept in the same tree); their files are left out of <name>. Files under fuzz/
# are always left out: they are fuzz programs, built by their own clang project.
# Every test program links client_test_paths (cmake/TestProgramPaths.cpp): run by hand from any
# folder, it finds the source tree and the build tree as CTest's run does.
if(CLIENT_TESTS AND NOT TARGET client_test_paths)
  add_library(client_test_paths OBJECT ${CMAKE_CURRENT_LIST_DIR}/TestProgramPaths.cpp)
  target_compile_definitions(client_test_paths PRIVATE CLIENT_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                       CLIENT_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
endif()

function(client_library name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_RECURSIVE)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/testing/*.cpp)
  endif()
  set(srcs)
  set(tests)
  set(testing)
  foreach(f ${all})
    file(RELATIVE_PATH rel ${dir} ${f})
    set(excluded FALSE)
    if(rel MATCHES "(^|/)fuzz/")
      set(excluded TRUE)
    endif()
    foreach(sub ${ARG_EXCLUDE})
      if(rel MATCHES "^${sub}/")
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    if(rel MATCHES "(^|/)testing/")
      list(APPEND testing ${f})
    elseif(rel MATCHES "Test\\.cpp$")
      list(APPEND tests ${f})
    else()
      list(APPEND srcs ${f})
    endif()
  endforeach()

  if(srcs)
    add_library(${name} ${CLIENT_LIBRARY_KIND} ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    client_use_pch(${name} client_pch)
  else()
    # A directory whose first sources have not landed yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(CLIENT_TESTS AND testing)
    add_library(${name}_testing STATIC ${testing})
    target_link_libraries(${name}_testing PUBLIC ${name} GTest::gtest GTest::gmock)
    set_target_properties(${name}_testing PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    client_use_pch(${name}_testing client_pch)
  endif()

  if(CLIENT_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} client_test_paths GTest::gmock_main GTest::gmock
                                                GTest::gtest)
    if(TARGET ${name}_testing)
      target_link_libraries(${name}_tests PRIVATE ${name}_testing)
    endif()
    # Test code is macro-heavy: a batch of eight test files shares its headers' parsing
    # and instantiation (four files compiled apart cost two and a half times their
    # batch). It compiles at the build's -Og, not -O0: under the sanitizers -O0 writes
    # objects twice the size for about 5 % less compile time.
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    client_use_pch(${name}_tests client_pch_tests)
    add_test(NAME ${name}_tests COMMAND ${name}_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}_tests PROPERTIES ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR};CLIENT_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endif()
endfunction()
