# The main window: its layout and states, the module tree, and whole runs played by mouse.
foreach(test FormQnLayoutTest FormQnWindowTest FormQnTreeTest FormQnRunTest)
  add_window_test(${test} ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${CMAKE_CURRENT_LIST_DIR}/FormQnTesting.h)
  target_link_libraries(${test} PRIVATE test_support)
endforeach()
