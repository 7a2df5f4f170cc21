# Source collection and the layering check between `core` and `ui`.

# Collects the sources of CORE_FOLDERS and UI_FOLDERS. New files are picked up at the next build
# (CONFIGURE_DEPENDS), so adding a file never needs an edit here.
function(deruvod_collect_sources core_out ui_out)
  set(core_list)
  set(ui_list)
  foreach(folder IN LISTS CORE_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    foreach(f IN LISTS found)
      if(f MATCHES "/src/${folder}/(.*/)?ui/")
        list(APPEND ui_list ${f})
      else()
        list(APPEND core_list ${f})
      endif()
    endforeach()
  endforeach()
  foreach(folder IN LISTS UI_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND ui_list ${found})
  endforeach()
  set(${core_out} ${core_list} PARENT_SCOPE)
  set(${ui_out} ${ui_list} PARENT_SCOPE)
endfunction()

# Makes any use of Qt Widgets or Qt PrintSupport in `target` a compile error. The target never links
# those modules, but their headers sit under the same include root as Qt Core's, so a qualified include
# such as <QtWidgets/QWidget> would otherwise still compile. Guard headers placed first on the include
# path stop it with a clear message.
function(deruvod_forbid_widgets target)
  set(guard ${CMAKE_BINARY_DIR}/layer-guard/${target})
  foreach(module QtWidgets QtPrintSupport)
    string(TOLOWER ${module} lower)
    file(MAKE_DIRECTORY ${guard}/${module})
    set(msg "#error \"${target} must not use ${module}: move window code to the ui layer\"\n")
    file(WRITE ${guard}/${module}/${lower}global.h "${msg}")
    file(WRITE ${guard}/${module}/${module} "${msg}")
  endforeach()
  foreach(name QWidget QApplication QDialog QMainWindow QMessageBox QPrinter)
    file(WRITE ${guard}/${name} "#error \"${target} must not use Qt Widgets or printing: move window code to the ui layer\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guard})
endfunction()

# Floors of src/, lowest first; folders on one floor are separated by "|". A file may include headers
# of its own floor and of the floors below it, never of a floor above. The windowed parts (ui/) of the
# drawing and of the documents are windows and stand with them; the main window stands above every
# other window, which reaches it only through the services floor. A folder missing here fails the
# check, so that a new folder is given its floor.
set(DERUVOD_FLOORS
  "platform"
  "model"
  "archive_db"
  "impostazioni"
  "engine"
  "project_file"
  "drawing"
  "documents"
  "exports|results|tools"
  "servizi_finestre"
  "editor|results/ui|archives|dialogs|scenarios|tools/ui|drawing/ui|drawing/commands/ui|documents/ui|exports/ui"
  "shell"
  "app")

# The test that walks every include of src/ against the floors above.
function(deruvod_add_floor_check)
  string(JOIN "," floors ${DERUVOD_FLOORS})
  add_test(NAME floors
           COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src "-DFLOORS=${floors}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake)
  # The check itself, on a small tree that breaks both rules: it must name each fault.
  add_test(NAME floors_check_reports_faults
           COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/tests/fixtures/floors/src "-DFLOORS=${floors}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake)
  set_tests_properties(floors_check_reports_faults PROPERTIES PASS_REGULAR_EXPRESSION
    "model/sotto.cpp: includes engine/sopra.h, which stands on a higher floor.*nuova/senza_piano.h: its folder stands on no floor.*2 faults against the floors")
endfunction()

# The test that no file of src/ but the program's clock reads the system's date or time.
function(deruvod_add_clock_check)
  add_test(NAME clock COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckClock.cmake)
  # The check itself, on a small tree with two readings and the uses it allows: it must name the two.
  add_test(NAME clock_check_reports_faults
           COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/tests/fixtures/clock/src
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckClock.cmake)
  set_tests_properties(clock_check_reports_faults PROPERTIES PASS_REGULAR_EXPRESSION
    "engine/data_calcolo.cpp: reads the system clock: [^\n]*QDate::currentDate\\(\\)[^\n]*\nshell/tempi.cpp: reads the system clock: [^\n]*time\\(nullptr\\)[^\n]*\nCMake Error[^\n]*\n  2 readings of the system clock")
endfunction()
