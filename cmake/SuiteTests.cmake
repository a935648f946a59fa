# Run by ctest (the test directory's TEST_INCLUDE_FILES): registers one test per GoogleTest suite
# of a test program, each running that suite's tests in one process. A test program starts in
# about a third of a second under the sanitizers; most suites' tests take less together.
# Set by the including file: exe, prefix, list_filter, properties (a list for set_tests_properties),
# out (the generated file, remade when the program is newer).
if(NOT EXISTS "${out}" OR "${exe}" IS_NEWER_THAN "${out}")
  execute_process(COMMAND "${exe}" --gtest_list_tests "--gtest_filter=${list_filter}"
    OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 0)
    # A program that cannot list its tests is one failing test: it lists them again and shows why.
    # (nothing is kept: the next run lists again)
    file(REMOVE "${out}")
    cmake_language(EVAL CODE
      "add_test([=[${prefix}LISTING]=] [=[${exe}]=] --gtest_list_tests [=[--gtest_filter=${list_filter}]=])\n"
      "set_tests_properties([=[${prefix}LISTING]=] PROPERTIES ${properties})\n")
    return()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    # A suite's line starts at the first column and ends with a dot (a typed suite adds a comment).
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND script "add_test([=[${prefix}${suite}]=] [=[${exe}]=] [=[--gtest_filter=${suite}.*]=])\n"
        "set_tests_properties([=[${prefix}${suite}]=] PROPERTIES ${properties})\n")
    endif()
  endforeach()
  file(WRITE "${out}" "${script}")
endif()
include("${out}")
