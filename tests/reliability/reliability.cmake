# The reliability suite: the game over a damaged Images folder, a seeded monkey on the main window
# (under the sanitizers in the build the test command makes for it), and the real program on Xvfb:
# many copies at once, started from elsewhere and through a link, and beside a damaged Images folder.
add_window_test(BadPicturesTest ${CMAKE_CURRENT_LIST_DIR}/BadPicturesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DamagedImages.h)
target_include_directories(BadPicturesTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ui)
target_link_libraries(BadPicturesTest PRIVATE test_support)
