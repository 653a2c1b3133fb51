# CPack runs this after staging the install and before making the package (cpack -G DEB).
# CPACK_STRIP_FILES has stripped the programs already; this removes what Debian's own strip
# step removes too: the compiler's version notes (.comment, .note), which no tool reads.
if(NOT CPACK_TALVEX_STRIP)
  message(STATUS "No strip program: the programs keep their .comment and .note sections")
  return()
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program ${programs})
  execute_process(COMMAND "${CPACK_TALVEX_STRIP}" --remove-section=.comment --remove-section=.note
                          "${program}" RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not strip ${program}: ${error}")
  endif()
endforeach()
