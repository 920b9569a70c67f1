# The start-up and closing windows and the single-instance guard.
foreach(test StartEndGuardTest StartEndScreenTest StartEndSplashTest)
  add_window_test(${test} ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${CMAKE_CURRENT_LIST_DIR}/StartEndTesting.h)
endforeach()
# The hand-over builds the real main window and borrows its test helpers.
target_link_libraries(StartEndSplashTest PRIVATE test_support)
