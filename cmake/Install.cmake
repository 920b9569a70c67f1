# Installs the game as a desktop program:
#   lib/quorvex/quorvex and lib/quorvex/Images/   the program finds its pictures beside itself
#   bin/quorvex                                   the command on the PATH: a relative symlink
#   share/applications/quorvex.desktop            the menu entry
#   share/icons/hicolor/NxN/apps/quorvex.png      the icon, one drawing a size
# The command can be a symlink because Qt takes the program's folder from /proc/self/exe, which
# names the link's target, so the program still finds Images/ beside the real binary.
include(GNUInstallDirs)

# Not CMAKE_INSTALL_LIBDIR: on Debian that is the multiarch folder, meant for shared libraries.
set(QUORVEX_INSTALL_APPDIR lib/quorvex)

install(TARGETS quorvex RUNTIME DESTINATION ${QUORVEX_INSTALL_APPDIR})

# The listed pictures only, so that a stale file in the build's Images folder is not shipped.
get_directory_property(quorvex_image_files DIRECTORY assets DEFINITION QUORVEX_IMAGE_FILES)
list(TRANSFORM quorvex_image_files PREPEND ${QUORVEX_IMAGES_DIR}/)
install(FILES ${quorvex_image_files} DESTINATION ${QUORVEX_INSTALL_APPDIR}/Images)

file(RELATIVE_PATH quorvex_link_target /${CMAKE_INSTALL_BINDIR} /${QUORVEX_INSTALL_APPDIR}/quorvex)
set(quorvex_link ${CMAKE_CURRENT_BINARY_DIR}/install-bin/quorvex)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/install-bin)
file(CREATE_LINK ${quorvex_link_target} ${quorvex_link} SYMBOLIC)
install(FILES ${quorvex_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

get_directory_property(quorvex_icon_sizes DIRECTORY assets DEFINITION QUORVEX_ICON_SIZES)
get_directory_property(quorvex_icons_dir DIRECTORY assets DEFINITION QUORVEX_ICONS_DIR)
foreach(size ${quorvex_icon_sizes})
  install(FILES ${quorvex_icons_dir}/quorvex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME quorvex.png)
endforeach()
