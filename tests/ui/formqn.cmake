# The main window: its layout and states, the module tree, whole runs played by mouse, the options of
# the left column, the keyboard, the Help and High Scores windows, what assistive tools are told, and
# every message box answered through the real box.
foreach(test FormQnLayoutTest FormQnWindowTest FormQnTreeTest FormQnRunTest FormQnOptionsTest FormQnKeysTest
             FormQnHelpScoresTest FormQnAccessTest FormQnMessageBoxTest FormQnFocusTest FormQnLookTest)
  add_window_test(${test} ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${CMAKE_CURRENT_LIST_DIR}/FormQnTesting.h)
  target_link_libraries(${test} PRIVATE test_support)
endforeach()
