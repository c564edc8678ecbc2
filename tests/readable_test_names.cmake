# Fails when a test binary lists a parameter it cannot print: GoogleTest then shows its
# bytes ("16-byte object <...>"), which says nothing in a list of tests or a failure.
#   cmake -DTEST_BINARIES="a;b" -P readable_test_names.cmake
foreach(binary IN LISTS TEST_BINARIES)
  execute_process(COMMAND ${binary} --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${binary} --gtest_list_tests failed")
  endif()
  string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" unreadable "${listed}")
  if(unreadable)
    list(JOIN unreadable "\n" shown)
    message(FATAL_ERROR "${binary} has parameters without a PrintTo:\n${shown}")
  endif()
endforeach()
