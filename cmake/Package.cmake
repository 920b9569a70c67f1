# The Debian package of what cmake/Install.cmake installs: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
# A native package: the project packs itself, so the version has no Debian revision, and its
# changelog is packaging/changelog, whose first entry must name this version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quor-vex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed practice game for competitive entrance exams")
# Debian wants the long description in lines of at most 80 columns; CPack indents each line.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Quor-vex ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR} drills candidates of competitive entrance exams (IIM-CAT, CET,"
       "XLRI, GRE, GMAT, SAT) with runs of multiple-choice questions in maths, data"
       "interpretation, reasoning and verbal ability, at three levels, against a"
       "one-minute countdown with negative marking. A flash-card window and a"
       "printable poster of formulas come with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake)
set(CPACK_QUORVEX_STRIP ${CMAKE_STRIP})
set(CPACK_QUORVEX_PROGRAM ${QUORVEX_INSTALL_APPDIR}/quorvex)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quor-vex Packaging Team <packaging@quorvex.invalid>")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The shared libraries come from dpkg-shlibdeps, with the versions this build needs. Besides them
# the program needs Qt's plugins, which it never links: the xcb platform and the GIF, JPEG and ICO
# readers for its pictures all ship in libqt6gui6 on Debian 12, which the libraries bring already.
# The fonts stand in for the faces the windows ask for (Arial, Verdana, Georgia).
set(quorvex_runtime_packages "fonts-dejavu-core, fonts-liberation")
find_program(QUORVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${quorvex_runtime_packages}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6printsupport6 (>= 6.4), libsqlite3-0, ${quorvex_runtime_packages}")
endif()

include(CPack)
