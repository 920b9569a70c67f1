# The program's start in the desktop sessions it meets: a terminal with or without a display, and
# a Wayland desktop.
add_display_test(TerminalOptionsTest bash ${CMAKE_CURRENT_LIST_DIR}/TerminalOptionsTest.sh
                 $<TARGET_FILE:quorvex> ${PROJECT_VERSION})
add_display_test(WaylandSessionTest bash ${CMAKE_CURRENT_LIST_DIR}/WaylandSessionTest.sh $<TARGET_FILE:quorvex>)
