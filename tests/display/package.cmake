# The Debian package of this build, as cpack -G DEB makes it (stripped, as the Release package is),
# checked by lintian, desktop-file-validate and appstreamcli. It needs no display.
add_test(NAME PackageTest COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/PackageTest.sh ${CMAKE_CPACK_COMMAND}
                                  ${CMAKE_BINARY_DIR})
set_tests_properties(PackageTest PROPERTIES TIMEOUT 300)
