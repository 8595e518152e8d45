# The program as a desktop application: install rules (binaries, desktop entry, icons, AppStream
# metainfo), a Debian package built by CPack, and the tests that validate both.
include(GNUInstallDirs)
set(QUADRELO_APP_ID de.quadrelo.Quadrelo)
set(QUADRELO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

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

set(QUADRELO_MAINTAINER "Quadrelo maintainers <maintainers@quadrelo.example>" CACHE STRING
    "Maintainer named in the Debian package")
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
include(CPack)

add_test(NAME desktop_file_valid
         COMMAND desktop-file-validate ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.desktop)
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${QUADRELO_PACKAGING_DIR}/${QUADRELO_APP_ID}.metainfo.xml)
set_tests_properties(desktop_file_valid metainfo_valid PROPERTIES LABELS packaging)
# The package holds the window, so it needs the window's build; a sanitizer build is no package.
if(TARGET quadrelo AND NOT QUADRELO_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${QUADRELO_PACKAGING_DIR}/check_deb.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package-check)
  set_tests_properties(debian_package PROPERTIES LABELS packaging TIMEOUT 300)
endif()
