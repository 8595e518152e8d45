# quadrelo-sheets: worksheets of many tasks and their answer key in one PDF. Its command line,
# progress bar and safe file output need no Qt; the pages are drawn by the same painters as the
# window's printed page.
add_library(quadrelo_sheets_core STATIC
  cli/sheet_command.cpp
  cli/progress_meter.cpp
  pdf/safe_output.cpp
  pdf/same_file.cpp
  pdf/link_path.cpp)
target_link_libraries(quadrelo_sheets_core PUBLIC quadrelo_core PRIVATE quadrelo_warnings quadrelo_german_cli)
quadrelo_thin_code(quadrelo_sheets_core)
set_target_properties(quadrelo_sheets_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_library(quadrelo_sheets_pdf STATIC pdf/sheet_writer.cpp pdf/class_print_size.cpp pdf/descriptor_device.cpp pdf/worksheet_files.cpp)
target_link_libraries(quadrelo_sheets_pdf PUBLIC quadrelo_sheets_core quadrelo_draw PRIVATE quadrelo_warnings)

add_executable(quadrelo-sheets tools/quadrelo_sheets.cpp)
target_link_libraries(quadrelo-sheets PRIVATE quadrelo_sheets_pdf quadrelo_warnings)
# The window's "Arbeitsblätter…" runs it from the folder of its own program; in the build tree both
# land in the build's top folder, installed both in the same bin folder.
add_dependencies(quadrelo quadrelo-sheets)
if(TARGET worksheet_dialog_test)
  add_dependencies(worksheet_dialog_test quadrelo-sheets)
  # Its command line read back by the program's own parser.
  target_link_libraries(worksheet_dialog_test PRIVATE quadrelo_sheets_core)
endif()

add_test(NAME sheets_core_is_qt_free
  COMMAND tests/core_is_qt_free.sh $<TARGET_FILE:quadrelo_sheets_core>
          $<TARGET_PROPERTY:quadrelo_sheets_core,SOURCES>
  COMMAND_EXPAND_LISTS
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(sheets_core_is_qt_free PROPERTIES LABELS sheets)

# Through the binary, read back with poppler; a run is interrupted on purpose.
add_test(NAME quadrelo_sheets
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/sheets/run_sheets_tests.sh
          $<TARGET_FILE:quadrelo-sheets> $<TARGET_FILE:quadrelo-tool>)
set_tests_properties(quadrelo_sheets PROPERTIES LABELS sheets TIMEOUT 300 ENVIRONMENT "LANG=C.UTF-8")

if(QUADRELO_BUILD_TEST_PROGRAMS)
  # The command line the window runs, read back by the program's own parser; the one resolver of
  # the sheet's and the key's paths.
  foreach(test sheet_arguments_test link_path_test)
    add_executable(${test} tests/sheets/${test}.cpp)
    target_link_libraries(${test} PRIVATE quadrelo_sheets_core quadrelo_warnings GTest::gtest_main)
    quadrelo_thin_code(${test})
    gtest_discover_tests(${test} PROPERTIES LABELS sheets DISCOVERY_TIMEOUT 60)
  endforeach()

  # A sheet's task page against the page "Aufgabe drucken" prints from a fresh window.
  add_executable(sheet_page_test tests/sheets/sheet_page_test.cpp)
  set_target_properties(sheet_page_test PROPERTIES AUTOMOC ON)
  quadrelo_thin_code(sheet_page_test)
  target_link_libraries(sheet_page_test PRIVATE quadrelo_sheets_pdf quadrelo_ui_test_support quadrelo_warnings)
  quadrelo_share_precompiled(tfquadrelo_test sheet_page_test)
  add_test(NAME sheet_page_test COMMAND sheet_page_test)
  set_tests_properties(sheet_page_test PROPERTIES LABELS "sheets;print" TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")

  # The worksheet's riddle list: its type, and every riddle inside the page for the fullest tasks.
  add_executable(riddle_list_test tests/sheets/riddle_list_test.cpp)
  set_target_properties(riddle_list_test PROPERTIES AUTOMOC ON)
  quadrelo_thin_code(riddle_list_test)
  target_link_libraries(riddle_list_test PRIVATE quadrelo_sheets_pdf Qt6::Test quadrelo_warnings)
  add_test(NAME riddle_list_test COMMAND riddle_list_test)
  set_tests_properties(riddle_list_test PROPERTIES LABELS sheets TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
endif()
