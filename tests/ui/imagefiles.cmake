# Reading the pictures of the Images folder and the ones compiled in.
add_window_test(ImageFilesTest ${CMAKE_CURRENT_LIST_DIR}/ImageFilesTest.cpp)
