# How the trees build quickly.

# Precompiled headers: GoogleTest's and Qt's headers make up most of what a source of ours parses,
# so each family of targets parses them once per tree instead of once per source.
# A family shares one precompiled header, which needs the same compiler flags in all its targets:
# executables share with executables, libraries with libraries (Qt adds -fPIE to the one and
# -fPIC to the other), and the window's tests with the window's tests (their QTEST_MAIN reads
# the Qt modules each links). Off, every source parses its headers itself: a build so checks that
# each source includes what it uses.
option(QUADRELO_PRECOMPILE_HEADERS "Parse the library headers once per family of targets" ON)
# Without its time stamp, clang's precompiled header is the same file in each build, so a compiler
# cache recognises the sources that use it.
if(QUADRELO_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Gives `owner` a precompiled header of the headers after HEADERS, and each target after
# SHARED_BY the same one.
function(quadrelo_precompile owner)
  cmake_parse_arguments(PARSE_ARGV 1 family "" "" "HEADERS;SHARED_BY")
  if(QUADRELO_PRECOMPILE_HEADERS)
    target_precompile_headers(${owner} PRIVATE ${family_HEADERS})
  endif()
  quadrelo_share_precompiled(${owner} ${family_SHARED_BY})
endfunction()

# Gives each target after `owner` the precompiled header of `owner`.
function(quadrelo_share_precompiled owner)
  if(QUADRELO_PRECOMPILE_HEADERS)
    foreach(target IN LISTS ARGN)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endforeach()
  endif()
endfunction()

# The test programs and the command-line parsers are thin code over the core: what they compile is
# mostly GoogleTest's, QtTest's and CLI11's templates, which an optimizer takes three times as long
# over as a plain compile. A sanitizer tree runs the tests, so there these targets compile
# unoptimized; the core and the window they drive stay optimized, and the sanitizers check both.
function(quadrelo_thin_code)
  if(QUADRELO_SANITIZE)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -O0)
    endforeach()
  endif()
endfunction()

# A fresh tree has no measured test times, so ctest starts its tests in the order they were
# declared, and the longest ones come last: one core then works alone for a minute. Each test named
# here with its rough time in seconds under the sanitizers starts first, the longest first.
function(quadrelo_start_first)
  foreach(test_and_seconds IN LISTS ARGN)
    string(REPLACE ":" ";" pair ${test_and_seconds})
    list(GET pair 0 test)
    list(GET pair 1 seconds)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES COST ${seconds})
    endif()
  endforeach()
endfunction()
