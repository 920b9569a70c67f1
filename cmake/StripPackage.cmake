# Run by CPack on the staged files before it packs them. CPACK_STRIP_FILES has stripped the program
# of its symbols; as dh_strip does, this takes off the compiler's notes too, which nothing reads.
set(program ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QUORVEX_PROGRAM})
execute_process(COMMAND ${CPACK_QUORVEX_STRIP} --remove-section=.comment --remove-section=.note ${program}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not strip ${program}")
endif()
