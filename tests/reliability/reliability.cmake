# The reliability suite: the game over a damaged or a hostile Images folder, a seeded monkey on the
# main window (under the sanitizers in the build the test command makes for it), and the real program
# on Xvfb: many copies at once, started from elsewhere and through a link, beside a damaged or hostile
# Images folder, and its guard under pressure.
add_window_test(BadPicturesTest ${CMAKE_CURRENT_LIST_DIR}/BadPicturesTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DamagedImages.h)
target_include_directories(BadPicturesTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ui)
target_link_libraries(BadPicturesTest PRIVATE test_support)
add_window_test(HostilePicturesTest ${CMAKE_CURRENT_LIST_DIR}/HostilePicturesTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/HostileImages.h)
target_include_directories(HostilePicturesTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ui)
target_link_libraries(HostilePicturesTest PRIVATE test_support)

# The monkey. The sanitizer build (QUORVEX_SANITIZE, made by the test command for this test alone)
# leaves the picture generator out, so there the windows show their placeholders.
set(monkey_sources ${CMAKE_CURRENT_LIST_DIR}/MonkeyTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Monkey.cpp
                   ${CMAKE_CURRENT_LIST_DIR}/Monkey.h ${CMAKE_CURRENT_LIST_DIR}/GameInvariants.cpp
                   ${CMAKE_CURRENT_LIST_DIR}/GameInvariants.h)
if(QUORVEX_SANITIZE)
  add_executable(MonkeyTest ${monkey_sources})
  target_link_libraries(MonkeyTest PRIVATE ui Qt6::Test)
  add_test(NAME MonkeyTest COMMAND MonkeyTest)
  set_tests_properties(MonkeyTest PROPERTIES LABELS sanitizers TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:halt_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
else()
  add_window_test(MonkeyTest ${monkey_sources})
endif()
target_include_directories(MonkeyTest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ui)
target_link_libraries(MonkeyTest PRIVATE test_support)

# The real program on a private Xvfb: ten copies at once, a start from / through a link, and a whole
# session beside a missing or a damaged Images folder.
foreach(script TenCopiesTest ElsewhereTest)
  add_display_test(${script} bash ${CMAKE_CURRENT_LIST_DIR}/${script}.sh $<TARGET_FILE:quorvex>)
endforeach()
foreach(damage missing mixed pipes huge)
  add_display_test(DamagedProgramTest_${damage}
                   bash ${CMAKE_CURRENT_LIST_DIR}/DamagedProgramTest.sh $<TARGET_FILE:quorvex> ${damage})
endforeach()
# The guard facing a stopped running copy, or one with no file descriptor to spare.
foreach(mode stopped starved)
  add_display_test(GuardUnderPressureTest_${mode}
                   bash ${CMAKE_CURRENT_LIST_DIR}/GuardUnderPressureTest.sh $<TARGET_FILE:quorvex> ${mode})
endforeach()
