# Tests that need a real X display. Each starts a private Xvfb through scripts/with-xvfb.sh, so the
# test command needs no display of its own.
set(screenshot_dir ${CMAKE_BINARY_DIR}/screenshots)
# The program keeps the player's records in the data folder: the tests' go here, never into the user's.
set(test_data_home ${CMAKE_BINARY_DIR}/test-data-home)

function(add_display_test name)
  add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh ${ARGN})
  # The program's single-instance guard is per user, so tests that start it must not overlap.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 RESOURCE_LOCK quorvex_guard
                                          ENVIRONMENT "SCREENSHOT_DIR=${screenshot_dir};XDG_DATA_HOME=${test_data_home}")
endfunction()

add_executable(DisplayOutlineTest ${CMAKE_CURRENT_LIST_DIR}/DisplayOutlineTest.cpp)
target_link_libraries(DisplayOutlineTest PRIVATE ui pictures Qt6::Test)
add_dependencies(DisplayOutlineTest images_folder)
add_display_test(DisplayOutlineTest $<TARGET_FILE:DisplayOutlineTest>)

foreach(script SecondCopyTest LeaveTest WindowManagerCloseTest)
  add_display_test(${script} bash ${CMAKE_CURRENT_LIST_DIR}/${script}.sh $<TARGET_FILE:quorvex>)
endforeach()

add_executable(DisplayMessageBoxTest ${CMAKE_CURRENT_LIST_DIR}/DisplayMessageBoxTest.cpp)
target_link_libraries(DisplayMessageBoxTest PRIVATE ui pictures Qt6::Test)
add_display_test(DisplayMessageBoxTest $<TARGET_FILE:DisplayMessageBoxTest>)
