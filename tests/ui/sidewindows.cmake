# The flash-card and poster windows, and the printing they share.
add_window_test(FormFlashCardTest ${CMAKE_CURRENT_LIST_DIR}/FormFlashCardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FlashCardTesting.h ${CMAKE_CURRENT_LIST_DIR}/SideWindowTesting.h)
add_window_test(FormFlashCardDeckTest ${CMAKE_CURRENT_LIST_DIR}/FormFlashCardDeckTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FlashCardTesting.h ${CMAKE_CURRENT_LIST_DIR}/SideWindowTesting.h)
add_window_test(FormPrintPosterTest ${CMAKE_CURRENT_LIST_DIR}/FormPrintPosterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SideWindowTesting.h)
add_window_test(PicturePrintingTest ${CMAKE_CURRENT_LIST_DIR}/PicturePrintingTest.cpp)
