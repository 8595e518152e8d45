# Precompiled headers: CLI11, GoogleTest and Qt make up most of what a source of ours compiles,
# so each family of targets parses its library headers once per tree instead of once per source.
# A family shares one precompiled header, which needs the same compiler flags in all its targets:
# executables share with executables, libraries with libraries (Qt adds -fPIE to the one and
# -fPIC to the other), and the window's tests with the window's tests (their QTEST_MAIN reads
# the Qt modules each links). Off, every source parses its headers itself: a build so checks that
# each source includes what it uses.
option(QUADRELO_PRECOMPILE_HEADERS "Parse the library headers once per family of targets" ON)

# Gives `owner` a precompiled header of the named headers, and each target after HEADERS ... the
# same one.
function(quadrelo_precompile owner)
  if(NOT QUADRELO_PRECOMPILE_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 family "" "" "HEADERS;SHARED_BY")
  target_precompile_headers(${owner} PRIVATE ${family_HEADERS})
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
