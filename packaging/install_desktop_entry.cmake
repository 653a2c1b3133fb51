# Install-time step: writes share/applications/org.talvex.Talvex.desktop. Under /usr and
# /usr/local (on every user's PATH) Exec and TryExec name the program plainly, as a package's
# entry does; under any other prefix they name the installed program by its full path, quoted
# as the desktop entry format requires when the path has reserved characters.
# Runs inside cmake_install.cmake, where CMAKE_INSTALL_PREFIX is the prefix actually chosen.

set(entry_name org.talvex.Talvex.desktop)
set(program "${CMAKE_INSTALL_PREFIX}/bin/talvex")
if(program MATCHES "\n")
  message(FATAL_ERROR "The install prefix contains a line break; a desktop entry cannot name it")
endif()
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  set(command talvex)
  set(try_exec talvex)
elseif(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(command "${program}")
  set(try_exec "${program}")
else()
  # Inside double quotes a backslash, double quote, backquote and dollar sign take a backslash;
  # the value itself then doubles every backslash, and a percent sign is written twice.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(command "\"${quoted}\"")
  # TryExec is a plain value (no quoting), in which only the backslash is escaped.
  string(REPLACE "\\" "\\\\" try_exec "${program}")
endif()

file(READ "${TALVEX_DESKTOP_SOURCE}" entry)
# Plain replacements: a regular expression's replacement text would undo the backslashes.
string(REPLACE "\nExec=talvex " "\nExec=${command} " entry "${entry}")
string(REPLACE "\nTryExec=talvex\n" "\nTryExec=${try_exec}\n" entry "${entry}")
if(NOT entry MATCHES "\nExec=" OR NOT entry MATCHES "\nTryExec=")
  message(FATAL_ERROR "${TALVEX_DESKTOP_SOURCE} has no Exec or TryExec line")
endif()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
message(STATUS "Installing: ${destination}/${entry_name}")
file(MAKE_DIRECTORY "${destination}")
file(WRITE "${destination}/${entry_name}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}/${entry_name}")

# Earlier installs wrote the entry as talvex.desktop; left there, the menu would show the
# program twice.
set(old_entry "${destination}/talvex.desktop")
if(EXISTS "${old_entry}")
  file(STRINGS "${old_entry}" old_name REGEX "^Name=Talvex$")
  if(old_name)
    message(STATUS "Removing the entry of an earlier install: ${old_entry}")
    file(REMOVE "${old_entry}")
  endif()
endif()

# Refresh the desktop's caches for a direct install; a package's own triggers do it otherwise.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(TALVEX_UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(TALVEX_UPDATE_DESKTOP_DATABASE)
    execute_process(COMMAND "${TALVEX_UPDATE_DESKTOP_DATABASE}" -q "${destination}"
                    RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
  # The MIME package (installed before this step) becomes a type once the database is rebuilt.
  set(mime_folder "${CMAKE_INSTALL_PREFIX}/share/mime")
  find_program(TALVEX_UPDATE_MIME_DATABASE update-mime-database)
  if(TALVEX_UPDATE_MIME_DATABASE AND EXISTS "${mime_folder}/packages/org.talvex.Talvex.xml")
    execute_process(COMMAND "${TALVEX_UPDATE_MIME_DATABASE}" "${mime_folder}"
                    RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
  set(icon_theme "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
  find_program(TALVEX_UPDATE_ICON_CACHE gtk-update-icon-cache)
  if(TALVEX_UPDATE_ICON_CACHE AND EXISTS "${icon_theme}/index.theme")
    execute_process(COMMAND "${TALVEX_UPDATE_ICON_CACHE}" -q -t -f "${icon_theme}"
                    RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
