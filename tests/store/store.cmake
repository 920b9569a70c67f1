# The player's records over SQLite: the same behaviour in memory and on disk, damaged and hostile
# data folders, the writer killed while it writes, and a full disk.
add_executable(store_writer ${CMAKE_CURRENT_LIST_DIR}/StoreWriter.cpp)
target_link_libraries(store_writer PRIVATE store)

add_executable(store_tests
  ${CMAKE_CURRENT_LIST_DIR}/StoreTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreTesting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreTesting.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordsBehaviourTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordsDamageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreKillTest.cpp
)
target_link_libraries(store_tests PRIVATE store GTest::gmock)
target_compile_definitions(store_tests PRIVATE STORE_WRITER_PATH="$<TARGET_FILE:store_writer>")
add_dependencies(store_tests store_writer)
gtest_discover_tests(store_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

# Needs root for a small file system of its own; elsewhere it reports itself skipped.
add_test(NAME store_full_disk COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/FullDiskTest.sh $<TARGET_FILE:store_writer>)
set_tests_properties(store_full_disk PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The real program on Xvfb over a damaged records' file and over a data folder it cannot make.
foreach(case damaged unwritable)
  add_display_test(KeptRecordsProgramTest_${case} bash ${CMAKE_CURRENT_LIST_DIR}/KeptRecordsProgramTest.sh
                   $<TARGET_FILE:quorvex> $<TARGET_FILE:store_writer> ${case})
endforeach()
