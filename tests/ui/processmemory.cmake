# The process-wide memory setting the program makes first thing.
add_executable(ProcessMemoryTest ${CMAKE_CURRENT_LIST_DIR}/ProcessMemoryTest.cpp)
target_link_libraries(ProcessMemoryTest PRIVATE ui GTest::gtest_main)
gtest_discover_tests(ProcessMemoryTest)
