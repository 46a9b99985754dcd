# Runs a build's tests with the processors shared out as "cpu" slots (the file test.sh writes): a
# road test takes one slot, any other test two, so roads, which mostly wait on the real clock, run
# two to a processor beside the rest. Run as
#   ctest -V -S scripts/ctest-slots.cmake -D BUILD=DIR -D JOBS=N -D SLOTS=FILE [-D EXCLUDE=REGEX]
#         [-D INCLUDE=REGEX] [-D REPEAT=UNTIL_FAIL:N]
# with CTEST_OUTPUT_ON_FAILURE=1 in the environment for a failing test's output.
set(CTEST_BINARY_DIRECTORY "${BUILD}")
set(CTEST_SOURCE_DIRECTORY "${BUILD}")
set(CTEST_TEST_TIMEOUT 300)
ctest_start(Experimental QUIET)
set(selection)
if(DEFINED EXCLUDE AND NOT EXCLUDE STREQUAL "")
  list(APPEND selection EXCLUDE "${EXCLUDE}")
endif()
if(DEFINED INCLUDE AND NOT INCLUDE STREQUAL "")
  list(APPEND selection INCLUDE "${INCLUDE}")
endif()
# REPEAT=UNTIL_FAIL:N runs every test N times (a failing one stops at its first failure): how the
# suite is checked for flakes on a busy machine.
if(DEFINED REPEAT AND NOT REPEAT STREQUAL "")
  list(APPEND selection REPEAT "${REPEAT}")
endif()
ctest_test(BUILD "${BUILD}" PARALLEL_LEVEL ${JOBS} RESOURCE_SPEC_FILE "${SLOTS}" ${selection} RETURN_VALUE failed)
if(failed)
  message(FATAL_ERROR "some tests failed")
endif()
