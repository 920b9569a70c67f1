# The pictures: each question picture's data held against the question bank's key, and the
# drawn files checked for their format, size and the buttons under the windows' click areas.
add_executable(picture_key_tests
  ${CMAKE_CURRENT_LIST_DIR}/PictureKeyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureDataTest.cpp
)
target_link_libraries(picture_key_tests PRIVATE picture_data engine GTest::gtest_main)
gtest_discover_tests(picture_key_tests DISCOVERY_TIMEOUT 60)

add_executable(picture_file_tests ${CMAKE_CURRENT_LIST_DIR}/PictureFilesTest.cpp)
target_link_libraries(picture_file_tests PRIVATE pictures poster_layout Qt6::Gui Qt6::Test)
add_dependencies(picture_file_tests images_folder)
add_test(NAME picture_file_tests COMMAND picture_file_tests)
set_tests_properties(picture_file_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
