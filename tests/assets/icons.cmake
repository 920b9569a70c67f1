# The desktop icon the generator draws for the icon theme.
get_directory_property(quorvex_icons_dir DIRECTORY ${PROJECT_SOURCE_DIR}/assets DEFINITION QUORVEX_ICONS_DIR)
add_executable(icon_file_tests ${CMAKE_CURRENT_LIST_DIR}/IconFilesTest.cpp)
target_compile_definitions(icon_file_tests PRIVATE QUORVEX_ICONS_DIR="${quorvex_icons_dir}")
target_link_libraries(icon_file_tests PRIVATE Qt6::Gui Qt6::Test)
add_dependencies(icon_file_tests images_folder)
add_test(NAME icon_file_tests COMMAND icon_file_tests)
set_tests_properties(icon_file_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)
