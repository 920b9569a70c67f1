# Reading the pictures of the Images folder and the ones compiled in.
add_window_test(ImageFilesTest ${CMAKE_CURRENT_LIST_DIR}/ImageFilesTest.cpp)
# The pictures drawn at twice the size, chosen for screens of 1 (as it stands), 1.5 and 2 device pixels to a pixel.
add_window_test(SharpPicturesTest ${CMAKE_CURRENT_LIST_DIR}/SharpPicturesTest.cpp)
foreach(ratio 1.5 2)
  set(name SharpPicturesTest_x${ratio})
  add_test(NAME ${name} COMMAND SharpPicturesTest)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${ratio}" TIMEOUT 120)
endforeach()
