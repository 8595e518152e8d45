# The program as a desktop application: install rules (programs, manual pages, desktop entry, icons,
# AppStream metainfo, copyright and changelog), a Debian package built by CPack, and the tests that
# validate both.

# Debian puts games in /usr/games, and every program here is one. (GNUInstallDirs would choose bin,
# and a tree configured before this rule holds that choice.)
if(NOT DEFINED CACHE{CMAKE_INSTALL_BINDIR} OR "$CACHE{CMAKE_INSTALL_BINDIR}" STREQUAL "bin")
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games)" FORCE)
endif()
include(GNUInstallDirs)
set(QUADRELO_APP_ID de.quadrelo.Quadrelo)
set(QUADRELO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(QUADRELO_PACKAGING_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(QUADRELO_MAINTAINER "Quadrelo maintainers <maintainers@quadrelo.example>" CACHE STRING
    "Maintainer named in the Debian package")

if(TARGET quadrelo)
  install(TARGETS quadrelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS quadrelo-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quadrelo-sheets)
  install(TARGETS quadrelo-sheets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUADRELO_APP_ID}.png)
endforeach()

# The programs this build installs, each with its German manual page in section 6.
set(QUADRELO_PROGRAMS)
foreach(program quadrelo quadrelo-tool quadrelo-sheets)
  if(TARGET ${program})
    list(APPEND QUADRELO_PROGRAMS ${program})
  endif()
endforeach()

# Debian wants manual pages and the changelog compressed at most, without name or time stamp.
function(quadrelo_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
set(compressed_docs)
foreach(program ${QUADRELO_PROGRAMS})
  set(page ${QUADRELO_PACKAGING_BINARY_DIR}/man/${program}.6.gz)
  quadrelo_gzip(${QUADRELO_PACKAGING_DIR}/man/${program}.6 ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  list(APPEND compressed_docs ${page})
endforeach()
quadrelo_gzip(${QUADRELO_PACKAGING_DIR}/changelog ${QUADRELO_PACKAGING_BINARY_DIR}/changelog.gz)
list(APPEND compressed_docs ${QUADRELO_PACKAGING_BINARY_DIR}/changelog.gz)
file(MAKE_DIRECTORY ${QUADRELO_PACKAGING_BINARY_DIR}/man)
add_custom_target(quadrelo_compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${QUADRELO_PACKAGING_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The players' and teachers' handbook and the pages it links: the levels, the riddles and the guide
# to the techniques of the hints, with its pictures.
install(FILES ${PROJECT_SOURCE_DIR}/docs/handbuch.md ${PROJECT_SOURCE_DIR}/docs/levels.md
              ${PROJECT_SOURCE_DIR}/docs/riddles.md ${PROJECT_SOURCE_DIR}/docs/techniken.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/techniken DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The copyright file in Debian's machine-readable format, its license text taken from LICENSE.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE license_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" license_text "${license_text}")
string(REGEX REPLACE "\n$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(CONFIGURE OUTPUT ${QUADRELO_PACKAGING_BINARY_DIR}/copyright CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quadrelo
Upstream-Contact: ${QUADRELO_MAINTAINER}

Files: *
Copyright: 2026 the Quadrelo developers
License: MIT

License: MIT
 ${license_text}
]])
install(FILES ${QUADRELO_PACKAGING_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUADRELO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku trainer whose givens hide behind riddles")
set(CPACK_PACKAGE_DESCRIPTION [[
Quadrelo is a Sudoku trainer with a German user interface. The givens of a
task are not shown on the board: each one hides behind a riddle in the list
beside it. The player works out the riddles, enters the answers, then solves
the Sudoku, helped by candidate hints, a rule check, a solver and a printed
worksheet.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the board falls back to DejaVu Sans where Verdana is missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own dialogs and key names in German; the window speaks English there without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

add_test(NAME desktop_file_valid
         COMMAND desktop-file-validate ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.desktop)
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.metainfo.xml)
set_tests_properties(desktop_file_valid metainfo_valid PROPERTIES LABELS packaging)
# The package holds the window, so it needs the window's build; a sanitizer build is no package.
if(TARGET quadrelo AND NOT QUADRELO_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${QUADRELO_PACKAGING_DIR}/check_deb.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package-check
                   ${QUADRELO_PROGRAMS})
  set_tests_properties(debian_package PROPERTIES LABELS packaging TIMEOUT 300)
endif()
