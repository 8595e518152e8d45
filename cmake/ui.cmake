# The window: a thin Qt 6 Widgets layer over the core, its tests and benchmarks.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)

# What the window and the worksheets draw alike: the board, the task page, the answer key.
add_library(quadrelo_draw STATIC
  draw/board_painter.cpp
  draw/task_page_painter.cpp
  draw/fresh_task_page.cpp
  draw/answer_key_painter.cpp
  draw/riddle_list.cpp)
target_link_libraries(quadrelo_draw PUBLIC quadrelo_core Qt6::Gui PRIVATE quadrelo_warnings)

add_library(quadrelo_ui STATIC
  app/tfquadrelo.cpp
  app/tfquadrelo_layout.cpp
  app/tfquadrelo_search_host.cpp
  app/search_runner.cpp
  app/accessible_texts.cpp
  app/main_window_keys.cpp
  app/window_presses.cpp
  app/undo_keys.cpp
  app/window_palette.cpp
  app/status_panel.cpp
  app/announcer.cpp
  app/window_accessible.cpp
  app/button_accessible.cpp
  app/context_menu_keys.cpp
  app/command_keys.cpp
  app/riddle_list_accessible.cpp
  app/bevel.cpp
  app/board_widget.cpp
  app/board_accessible.cpp
  app/cell_entry_popup.cpp
  app/quiet_focus.cpp
  app/print_job.cpp
  app/qt_german.cpp
  app/worksheet_dialog.cpp
  app/worksheet_ear.cpp
  app/worksheet_result.cpp
  app/class_fields.cpp
  app/own_riddle_file.cpp
  app/labelled_form.cpp
  app/level_choices.cpp
  app/worksheet_command.cpp
  app/sheets_program.cpp
  app/riddle_grade_menu.cpp
  app/technique_practice_menu.cpp
  app/new_task_menu.cpp)
set_target_properties(quadrelo_ui PROPERTIES AUTOMOC ON)
# "Arbeitsblätter…" runs quadrelo-sheets as a program of its own (cmake/sheets.cmake), so the window
# links none of its writer.
target_link_libraries(quadrelo_ui PUBLIC quadrelo_core quadrelo_draw Qt6::Widgets Qt6::PrintSupport
                      PRIVATE quadrelo_warnings)
quadrelo_precompile(quadrelo_ui HEADERS <QAccessible> <QAction> <QApplication> <QCheckBox> <QFont> <QKeyEvent>
  <QLabel> <QLineEdit> <QMessageBox> <QPainter> <QPlainTextEdit> <QPushButton> <QTimer> <QWidget> <memory> <string>
  <vector>)

add_executable(quadrelo app/main.cpp)
target_link_libraries(quadrelo PRIVATE quadrelo_ui quadrelo_warnings)

# A player's hands for the window's tests, benchmarks and tools: cells, keys and boxes.
add_library(quadrelo_ui_test_support STATIC tests/ui/form_controls.cpp)
target_link_libraries(quadrelo_ui_test_support PUBLIC quadrelo_ui Qt6::Test PRIVATE quadrelo_warnings)
quadrelo_thin_code(quadrelo_ui_test_support)

if(QUADRELO_BUILD_TEST_PROGRAMS)
  set(window_tests)
  # ON_ACCESSIBILITY_BUS: on a private X server and accessibility bus, where Qt's bridge to the
  # screen readers is on (offscreen it never is, and no accessibility event reaches anyone); 77
  # where the machine cannot run one.
  function(quadrelo_ui_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "ON_ACCESSIBILITY_BUS" "" "")
    set(window_tests ${window_tests} ${name} PARENT_SCOPE)
    add_executable(${name} tests/ui/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE quadrelo_ui_test_support quadrelo_warnings)
    quadrelo_thin_code(${name})
    if(test_ON_ACCESSIBILITY_BUS)
      add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/ui/accessibility_bus.sh $<TARGET_FILE:${name}>)
      set_tests_properties(${name} PROPERTIES LABELS ui TIMEOUT 120 SKIP_RETURN_CODE 77
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;LANG=C.UTF-8")
    else()
      add_test(NAME ${name} COMMAND ${name})
      set_tests_properties(${name} PROPERTIES LABELS ui TIMEOUT 120
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
    endif()
  endfunction()
  quadrelo_ui_test(tfquadrelo_test)
  # Undo and redo through the window's keys; its colours under a dark desktop; when "Abbruch" shows.
  quadrelo_ui_test(undo_and_robustness_test)
  # The board as a keyboard control and as an accessible table.
  quadrelo_ui_test(board_keys_test)

  # The same window at a device pixel ratio of 2: same layout, twice the pixels, crisp.
  quadrelo_ui_test(hidpi_test)
  set_tests_properties(hidpi_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;QT_SCALE_FACTOR=2")

  # Random play: QUADRELO_SOAK_ACTIONS actions (2000 here) from QUADRELO_SOAK_SEED. The program's own
  # boxes are answered and no printer is reachable, so "Aufgabe drucken" always ends in its box.
  quadrelo_ui_test(soak_test)
  set_tests_properties(soak_test PROPERTIES TIMEOUT 110
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-scheduler.sock"
    ENVIRONMENT_MODIFICATION "PRINTER=unset:;LPDEST=unset:")

  # What the window announces to a screen reader after each command.
  quadrelo_ui_test(spoken_announcements_test)

  # Ctrl+T: the hint's texts and stages in the status line.
  quadrelo_ui_test(hint_test)
  # The hint's marking as the painter draws it: links, node numbers, colours, sets, struck removals.
  quadrelo_ui_test(board_marking_test)

  # "Arbeitsblätter…": reached by key and menu, its PDF against the worksheet writer's, cancel.
  quadrelo_ui_test(worksheet_dialog_test)

  # The stack of searches that "Abbruch" follows, and the focus held back from screen readers.
  quadrelo_ui_test(search_runner_test)
  quadrelo_ui_test(quiet_focus_test ON_ACCESSIBILITY_BUS)
endif()

# The real program under a private X server, read and driven through AT-SPI as a screen reader
# would; 77 means the machine cannot run an accessibility bus.
add_test(NAME accessibility_test
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/ui/accessibility_test.sh $<TARGET_FILE:quadrelo>)
set_tests_properties(accessibility_test PROPERTIES LABELS ui TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "LANG=C.UTF-8")

if(QUADRELO_BUILD_TEST_PROGRAMS)
  # Printing: the page into PDF files, and the error box with no scheduler to reach. Then once
  # through a real CUPS queue that the script makes the default printer, alone, since that changes
  # the system's default; 77 means the machine cannot run a scheduler.
  add_executable(print_job_test tests/print/print_job_test.cpp)
  set_target_properties(print_job_test PROPERTIES AUTOMOC ON)
  target_link_libraries(print_job_test PRIVATE quadrelo_ui_test_support quadrelo_warnings)
  quadrelo_thin_code(print_job_test)
  add_test(NAME print_job_test COMMAND print_job_test)
  set_tests_properties(print_job_test PROPERTIES LABELS print TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-scheduler.sock"
    ENVIRONMENT_MODIFICATION "PRINTER=unset:;LPDEST=unset:;QUADRELO_CUPS_OUT=unset:")
  add_test(NAME cups_print_test
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/print/cups_print_test.sh $<TARGET_FILE:print_job_test>)
  set_tests_properties(cups_print_test PROPERTIES LABELS print RUN_SERIAL TRUE TIMEOUT 300 SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")

  # The window's test programs, tfquadrelo_test first (cmake/sheets.cmake adds its page test).
  list(REMOVE_ITEM window_tests tfquadrelo_test)
  quadrelo_precompile(tfquadrelo_test
    HEADERS <QtTest> <QApplication> <QCheckBox> <QLabel> <QLineEdit> <QMessageBox> <QPainter> <QPlainTextEdit>
            <QPushButton> <QTimer> <QWindow> <memory>
    SHARED_BY ${window_tests} print_job_test)
endif()

if(QUADRELO_BUILD_BENCHMARKS)
  add_subdirectory(bench/ui)
  add_subdirectory(bench/print)
endif()
