# The installed program: `cmake --install` into a temporary prefix, then its command on the PATH
# started on a private Xvfb display, showing its main window with its pictures.
add_display_test(installed_program_shows_its_pictures
                 bash ${CMAKE_CURRENT_LIST_DIR}/installed-program.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
