# The install test: installs the build tree into temporary prefixes with temporary XDG folders
# and checks what lands where, including the per-user registration and when it is left out.
# Run by ctest: cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXPECT_WINDOW=0|1 -P check_install.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)

macro(fail what)
  message(SEND_ERROR "FAILED: ${what}")
  math(EXPR failures "${failures} + 1")
endmacro()

function(expect_file_text path expected what)
  if(NOT EXISTS "${path}")
    message(SEND_ERROR "FAILED: ${what}: ${path} missing")
    set(failures 1 PARENT_SCOPE)
    return()
  endif()
  file(READ "${path}" text)
  if(NOT text STREQUAL expected)
    message(SEND_ERROR "FAILED: ${what}: ${path} holds [${text}], expected [${expected}]")
    set(failures 1 PARENT_SCOPE)
  endif()
endfunction()

# Installs with a clean environment of our own: HOME and XDG folders point into WORK_DIR, so
# the test never touches the real user's files. Extra arguments are `cmake -E env` settings.
function(install_into prefix)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=TALVEX_REGISTRY --unset=XDG_CONFIG_HOME
            --unset=DESTDIR --unset=SUDO_USER "HOME=${WORK_DIR}/home" ${ARGN}
            ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${prefix} failed:\n${output}")
  endif()
endfunction()

# 1. A fresh install: programs, desktop entry, icon, registry file and the settings folder.
set(prefix "${WORK_DIR}/prefix")
set(config "${WORK_DIR}/config")
install_into("${prefix}" "XDG_CONFIG_HOME=${config}")
set(programs talvexsum)
if(EXPECT_WINDOW)
  list(APPEND programs talvex)
endif()
foreach(program ${programs})
  if(NOT (EXISTS "${prefix}/bin/${program}"))
    fail("${program} installed into bin")
  endif()
  execute_process(COMMAND test -x "${prefix}/bin/${program}" RESULT_VARIABLE not_executable)
  if(NOT (not_executable EQUAL 0))
    fail("${program} is executable")
  endif()
endforeach()
if(NOT (EXISTS "${prefix}/share/icons/hicolor/scalable/apps/talvex.svg"))
  fail("icon installed")
endif()
file(READ "${prefix}/share/icons/hicolor/scalable/apps/talvex.svg" icon)
if(NOT (icon MATCHES "<svg"))
  fail("the icon is an SVG picture")
endif()
set(entry_path "${prefix}/share/applications/talvex.desktop")
if(NOT (EXISTS "${entry_path}"))
  fail("desktop entry installed")
endif()
file(STRINGS "${entry_path}" entry)
if(NOT ("[Desktop Entry]" IN_LIST entry))
  fail("desktop entry group")
endif()
if(NOT ("Exec=${prefix}/bin/talvex %f" IN_LIST entry))
  fail("Exec names the installed program")
endif()
if(NOT ("Icon=talvex" IN_LIST entry))
  fail("Icon names the installed icon")
endif()
if(NOT ("Type=Application" IN_LIST entry))
  fail("an application entry")
endif()
set(mime_line "")
foreach(line ${entry})
  if(line MATCHES "^MimeType=")
    set(mime_line "${line}")
  endif()
endforeach()
if(NOT (mime_line MATCHES "(^|[=;])application/octet-stream;"))
  fail("offered for any file in Open with")
endif()
expect_file_text("${config}/talvex/registry.ini" "Install_Dir=${config}/talvex\n"
                 "registry file written for the installing user")
if(NOT (IS_DIRECTORY "${config}/talvex"))
  fail("the settings folder exists")
endif()
file(GLOB leftovers "${config}/talvex/*.partial")
if(NOT ("${leftovers}" STREQUAL ""))
  fail("no partial registry file left behind")
endif()

# 2. Installing again leaves an existing registry file exactly as it is.
file(WRITE "${config}/talvex/registry.ini" "Remember Window Location 2=True\n")
install_into("${prefix}" "XDG_CONFIG_HOME=${config}")
expect_file_text("${config}/talvex/registry.ini" "Remember Window Location 2=True\n"
                 "an existing registry file is kept")

# 3. TALVEX_REGISTRY names the registry file; Install_Dir still follows XDG_CONFIG_HOME.
set(registry "${WORK_DIR}/elsewhere/key.ini")
install_into("${prefix}" "XDG_CONFIG_HOME=${config}" "TALVEX_REGISTRY=${registry}")
expect_file_text("${registry}" "Install_Dir=${config}/talvex\n" "TALVEX_REGISTRY is honoured")

# 4. Without XDG_CONFIG_HOME (or with a relative one) the default is ~/.config.
install_into("${prefix}")
expect_file_text("${WORK_DIR}/home/.config/talvex/registry.ini"
                 "Install_Dir=${WORK_DIR}/home/.config/talvex\n" "~/.config by default")
file(REMOVE_RECURSE "${WORK_DIR}/home")
install_into("${prefix}" "XDG_CONFIG_HOME=relative/config")
if(NOT (EXISTS "${WORK_DIR}/home/.config/talvex/registry.ini"))
  fail("a relative XDG_CONFIG_HOME is ignored")
endif()

# 5. A staged install (DESTDIR) puts everything under the stage and registers nobody.
file(REMOVE_RECURSE "${WORK_DIR}/home")
set(stage "${WORK_DIR}/stage")
install_into("/usr" "DESTDIR=${stage}" "XDG_CONFIG_HOME=${WORK_DIR}/staged-config")
if(NOT (EXISTS "${stage}/usr/bin/talvexsum"))
  fail("staged program")
endif()
file(STRINGS "${stage}/usr/share/applications/talvex.desktop" staged_entry REGEX "^Exec=")
if(NOT (staged_entry STREQUAL "Exec=/usr/bin/talvex %f"))
  fail("staged Exec names the final path")
endif()
if(NOT (NOT EXISTS "${WORK_DIR}/staged-config"))
  fail("no registration for a staged install")
endif()
if(NOT (NOT EXISTS "${WORK_DIR}/home"))
  fail("nothing written into HOME for a staged install")
endif()

# 6. A prefix with blanks and reserved characters is quoted in Exec.
set(odd_prefix "${WORK_DIR}/my apps $HOME")
install_into("${odd_prefix}" "XDG_CONFIG_HOME=${config}")
file(STRINGS "${odd_prefix}/share/applications/talvex.desktop" odd_entry REGEX "^Exec=")
# The quoting rule escapes $ with a backslash, and the value layer doubles that backslash.
if(NOT (odd_entry STREQUAL "Exec=\"${WORK_DIR}/my apps \\\\$HOME/bin/talvex\" %f"))
  fail("Exec quoted for a prefix with blanks")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} install check(s) failed")
endif()
message(STATUS "install checks passed")
