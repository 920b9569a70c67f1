# The installed program: `cmake --install` into a temporary prefix, then its command on the PATH
# started on a private Xvfb display, showing its main window with its pictures.
add_test(NAME installed_program_shows_its_pictures
         COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh
                 bash ${CMAKE_CURRENT_LIST_DIR}/installed-program.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
# RESOURCE_LOCK: the program lets one copy run per user, so tests that start it take turns.
set_tests_properties(installed_program_shows_its_pictures PROPERTIES TIMEOUT 90 RESOURCE_LOCK quorvex_guard)
