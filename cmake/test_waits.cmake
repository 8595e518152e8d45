# How long the tests of a tree wait. A test waits for the event it needs up to a deadline set for
# an optimized program on a busy machine; the sanitizers slow the programs several times over, so
# in their tree every such deadline, and ctest's time limit of every test, is longer by a factor.
# The tests read it from QUADRELO_WAIT_FACTOR (1 where unset, as when run by hand).
if(QUADRELO_SANITIZE OR QUADRELO_FUZZ)
  set(QUADRELO_WAIT_FACTOR 5)
else()
  set(QUADRELO_WAIT_FACTOR 1)
endif()

# Hands the factor to every test of this folder that the configuration names (the GoogleTest cases,
# found only when built, wait for nothing) and lengthens the time limits they set.
function(quadrelo_scale_waits)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QUADRELO_WAIT_FACTOR=${QUADRELO_WAIT_FACTOR}")
    get_test_property(${test} TIMEOUT limit)
    if(limit)
      math(EXPR limit "${limit} * ${QUADRELO_WAIT_FACTOR}")
      set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
    endif()
  endforeach()
endfunction()
