# The start-up and closing windows and the single-instance guard.
add_window_test(startend_guard_tests ${CMAKE_CURRENT_LIST_DIR}/StartEndGuardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/StartEndTesting.h)
