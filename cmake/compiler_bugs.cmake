# Warnings a compiler gives falsely, each turned off only for the sources it hits, and only for the
# compiler versions it hits; every other source keeps -Werror on it. Included after the folders of
# the benchmarks, whose sources it names too. The clang tree keeps all of them,
# and AddressSanitizer checks the real accesses there.

# GCC 12 at -O2 and above, where a std::string takes a text of one character (a literal such as "5"
# or ".", or a string_view of one) and the copy is inlined: it reckons the length as 2^63 or more and
# reports an overlap (-Wrestrict), an overflow (-Wstringop-overflow) or a pointer overflow
# (-Warray-bounds) that cannot happen, one or another as the copy was inlined, so each source it hits
# is spared all three. GCC bug 105329, fixed in GCC 13.
set(quadrelo_gcc12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
set(quadrelo_string_copy_bug "$<${quadrelo_gcc12}:-Wno-restrict>" "$<${quadrelo_gcc12}:-Wno-stringop-overflow>"
    "$<${quadrelo_gcc12}:-Wno-array-bounds>")
set_property(SOURCE
  cli/progress_meter.cpp
  task/made_riddles.cpp
  task/task_generator.cpp
  worksheet/set_code.cpp
  tests/support/riddle_reader.cpp
  tests/logic_grid_test.cpp
  tests/puzzle_bank_test.cpp
  tests/puzzle_maker_test.cpp
  tests/techniques_test.cpp
  tests/ui/tfquadrelo_test.cpp
  APPEND PROPERTY COMPILE_OPTIONS ${quadrelo_string_copy_bug})
if(QUADRELO_BUILD_BENCHMARKS)
  set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/bench/search_bench.cpp DIRECTORY bench
    APPEND PROPERTY COMPILE_OPTIONS ${quadrelo_string_copy_bug})
endif()
