# Installs the game as a desktop program:
#   lib/quorvex/quorvex                           the program
#   share/quorvex/Images/                         its pictures; lib/quorvex/Images links to them, so
#                                                 the program finds them beside itself
#   bin/quorvex                                   the command on the PATH: a relative symlink
#   share/applications/quorvex.desktop            the menu entry
#   share/icons/hicolor/NxN/apps/quorvex.png      the icon, one drawing a size
#   share/metainfo/<id>.metainfo.xml              what software centres show
#   share/man/man6/quorvex.6.gz                   the manual page
#   share/doc/quorvex/                            copyright and changelog
# The command can be a symlink because Qt takes the program's folder from /proc/self/exe, which
# names the link's target, so the program still finds Images/ beside the real binary.
include(GNUInstallDirs)

# Not CMAKE_INSTALL_LIBDIR: on Debian that is the multiarch folder, meant for shared libraries.
set(QUORVEX_INSTALL_APPDIR lib/quorvex)
set(QUORVEX_INSTALL_IMAGESDIR ${CMAKE_INSTALL_DATADIR}/quorvex/Images)
set(QUORVEX_METAINFO_ID invalid.quorvex.quorvex)
# Folders the install makes are 755 whatever the umask of the one who packs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quorvex RUNTIME DESTINATION ${QUORVEX_INSTALL_APPDIR})

# A relative symlink made in the build folder and installed as it is.
function(quorvex_install_link from to destination)
  file(RELATIVE_PATH target /${destination} /${to})
  set(link ${CMAKE_CURRENT_BINARY_DIR}/install-links/${destination}/${from})
  get_filename_component(link_dir ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${destination})
endfunction()

# The listed pictures only, so that a stale file in the build's Images folder is not shipped. They
# are the same on every architecture, so they live under share/.
get_directory_property(quorvex_image_files DIRECTORY assets DEFINITION QUORVEX_IMAGE_FILES)
list(TRANSFORM quorvex_image_files PREPEND ${QUORVEX_IMAGES_DIR}/)
install(FILES ${quorvex_image_files} DESTINATION ${QUORVEX_INSTALL_IMAGESDIR})
quorvex_install_link(Images ${QUORVEX_INSTALL_IMAGESDIR} ${QUORVEX_INSTALL_APPDIR})

quorvex_install_link(quorvex ${QUORVEX_INSTALL_APPDIR}/quorvex ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUORVEX_METAINFO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

get_directory_property(quorvex_icon_sizes DIRECTORY assets DEFINITION QUORVEX_ICON_SIZES)
get_directory_property(quorvex_icons_dir DIRECTORY assets DEFINITION QUORVEX_ICONS_DIR)
foreach(size ${quorvex_icon_sizes})
  install(FILES ${quorvex_icons_dir}/quorvex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME quorvex.png)
endforeach()

# The manual page and the changelog are compressed as Debian wants them: gzip -9, and -n so that
# no name or time stamp makes two builds of the same text differ.
set(quorvex_gzipped_dir ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
set(quorvex_gzipped)
foreach(file quorvex.6 changelog)
  add_custom_command(
    OUTPUT ${quorvex_gzipped_dir}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${quorvex_gzipped_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${file} ${quorvex_gzipped_dir}/${file}
    COMMAND gzip -9nf ${quorvex_gzipped_dir}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND quorvex_gzipped ${quorvex_gzipped_dir}/${file}.gz)
endforeach()
add_custom_target(gzipped_documents ALL DEPENDS ${quorvex_gzipped})
install(FILES ${quorvex_gzipped_dir}/quorvex.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(quorvex_docdir ${CMAKE_INSTALL_DATADIR}/doc/quorvex)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${quorvex_docdir})
install(FILES ${quorvex_gzipped_dir}/changelog.gz DESTINATION ${quorvex_docdir})
