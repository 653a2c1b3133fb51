# Install-time step: writes share/applications/talvex.desktop with Exec naming the installed
# program, quoted as the desktop entry format requires when the path has reserved characters.
# Runs inside cmake_install.cmake, where CMAKE_INSTALL_PREFIX is the prefix actually chosen.

set(program "${CMAKE_INSTALL_PREFIX}/bin/talvex")
if(program MATCHES "\n")
  message(FATAL_ERROR "The install prefix contains a line break; a desktop entry cannot name it")
endif()
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(command "${program}")
else()
  # Inside double quotes a backslash, double quote, backquote and dollar sign take a backslash;
  # the value itself then doubles every backslash, and a percent sign is written twice.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(command "\"${quoted}\"")
endif()

file(READ "${TALVEX_DESKTOP_SOURCE}" entry)
# A plain replacement: a regular expression's replacement text would undo the backslashes.
string(REPLACE "\nExec=talvex " "\nExec=${command} " entry "${entry}")
if(NOT entry MATCHES "\nExec=")
  message(FATAL_ERROR "${TALVEX_DESKTOP_SOURCE} has no Exec line")
endif()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
message(STATUS "Installing: ${destination}/talvex.desktop")
file(MAKE_DIRECTORY "${destination}")
file(WRITE "${destination}/talvex.desktop" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}/talvex.desktop")

# Refresh the desktop's caches for a direct install; a package's own scripts do it otherwise.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(TALVEX_UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(TALVEX_UPDATE_DESKTOP_DATABASE)
    execute_process(COMMAND "${TALVEX_UPDATE_DESKTOP_DATABASE}" -q "${destination}"
                    RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
  set(icon_theme "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
  find_program(TALVEX_UPDATE_ICON_CACHE gtk-update-icon-cache)
  if(TALVEX_UPDATE_ICON_CACHE AND EXISTS "${icon_theme}/index.theme")
    execute_process(COMMAND "${TALVEX_UPDATE_ICON_CACHE}" -q -t -f "${icon_theme}"
                    RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
