# The install test: installs the build tree into temporary prefixes with temporary XDG folders
# and checks what lands where, including the per-user registration and when it is left out.
# Run by ctest: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=...
#                    -P check_install.cmake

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

# The first bytes of a file, in hexadecimal.
function(read_head path length result)
  file(READ "${path}" head LIMIT ${length} HEX)
  set(${result} "${head}" PARENT_SCOPE)
endfunction()

# 1. A fresh install: programs, desktop entry, icons, manual pages, metainfo, registry file and
#    the settings folder. An entry of an earlier install under the old name goes; a foreign
#    file of that name stays.
set(prefix "${WORK_DIR}/prefix")
set(config "${WORK_DIR}/config")
file(WRITE "${prefix}/share/applications/talvex.desktop" "[Desktop Entry]\nName=Talvex\n")
file(WRITE "${WORK_DIR}/foreign/share/applications/talvex.desktop" "[Desktop Entry]\nName=Other\n")
install_into("${prefix}" "XDG_CONFIG_HOME=${config}")
if(EXISTS "${prefix}/share/applications/talvex.desktop")
  fail("the entry of an earlier install is removed")
endif()
install_into("${WORK_DIR}/foreign" "XDG_CONFIG_HOME=${config}")
if(NOT EXISTS "${WORK_DIR}/foreign/share/applications/talvex.desktop")
  fail("a foreign talvex.desktop is kept")
endif()
foreach(program talvexsum talvex)
  if(NOT (EXISTS "${prefix}/bin/${program}"))
    fail("${program} installed into bin")
  endif()
  execute_process(COMMAND test -x "${prefix}/bin/${program}" RESULT_VARIABLE not_executable)
  if(NOT (not_executable EQUAL 0))
    fail("${program} is executable")
  endif()
  # The project's one version reaches both programs; --version needs no display.
  execute_process(COMMAND "${prefix}/bin/${program}" --version OUTPUT_VARIABLE shown
                  RESULT_VARIABLE version_result ERROR_VARIABLE ignored)
  if(NOT (version_result EQUAL 0 AND shown STREQUAL "${program} ${VERSION}\n"))
    fail("${program} --version shows [${shown}], not [${program} ${VERSION}]")
  endif()
endforeach()
if(NOT (EXISTS "${prefix}/share/icons/hicolor/scalable/apps/talvex.svg"))
  fail("icon installed")
endif()
file(READ "${prefix}/share/icons/hicolor/scalable/apps/talvex.svg" icon)
if(NOT (icon MATCHES "<svg"))
  fail("the icon is an SVG picture")
endif()
# Each PNG is the size its folder says: the width and height in the IHDR chunk.
foreach(size 16 22 24 32 48 64 128 256)
  set(png "${prefix}/share/icons/hicolor/${size}x${size}/apps/talvex.png")
  if(NOT EXISTS "${png}")
    fail("${size}x${size} icon installed")
    continue()
  endif()
  read_head("${png}" 24 head)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex_size "${hex_size}")
  string(LENGTH "${hex_size}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  set(dimension "${zeros}${hex_size}")
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}")
    fail("${png} is a ${size}x${size} PNG picture (starts ${head})")
  endif()
endforeach()
# Manual pages compressed with gzip, as man and Debian expect.
foreach(page talvex talvexsum)
  set(path "${prefix}/share/man/man1/${page}.1.gz")
  if(NOT EXISTS "${path}")
    fail("${page}.1.gz installed")
    continue()
  endif()
  read_head("${path}" 2 magic)
  if(NOT magic STREQUAL "1f8b")
    fail("${page}.1.gz is gzip data")
  endif()
  # Rendered without a warning from groff or man, with the version in its footer.
  execute_process(COMMAND man --warnings -l "${path}" OUTPUT_VARIABLE rendered
                  ERROR_VARIABLE warnings RESULT_VARIABLE man_result
                  ENCODING UTF-8)
  if(NOT (man_result EQUAL 0 AND warnings STREQUAL ""))
    fail("man ${page} renders cleanly: ${warnings}")
  endif()
  if(NOT rendered MATCHES "Talvex ${VERSION}")
    fail("man ${page} shows the version ${VERSION}")
  endif()
endforeach()
# The user guide of the window, where Help Topics looks for it: as it is in docs/, with every
# picture it shows beside it, and named by the manual page of the window.
set(guide "${SOURCE_DIR}/docs/user-guide.html")
set(installed_guide "${prefix}/share/talvex/help/user-guide.html")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${guide}" "${installed_guide}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  fail("the user guide installed as it is into share/talvex/help")
endif()
file(READ "${guide}" guide_text)
string(REGEX MATCHALL "<img[ \t\n][^>]*src=\"[^\"]+\"" images "${guide_text}")
foreach(image ${images})
  string(REGEX REPLACE ".*src=\"([^\"]+)\"" "\\1" picture "${image}")
  if(picture MATCHES "^[a-z]+:")
    fail("the user guide shows ${picture} from the web, which an offline reader cannot see")
  elseif(NOT EXISTS "${prefix}/share/talvex/help/${picture}")
    fail("the picture ${picture} of the user guide installed beside it")
  endif()
endforeach()
execute_process(COMMAND gzip -dc "${prefix}/share/man/man1/talvex.1.gz" OUTPUT_VARIABLE page_source)
string(FIND "${page_source}" "/usr/share/talvex/help/user\\-guide.html" named)
if(named EQUAL -1)
  fail("the manual page of the window names the user guide")
endif()
if(NOT EXISTS "${prefix}/share/metainfo/org.talvex.Talvex.metainfo.xml")
  fail("AppStream metainfo installed")
endif()
# The licence, one file for the package and a direct install alike, and the upstream changelog.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SOURCE_DIR}/debian/copyright"
                        "${prefix}/share/doc/talvex/copyright" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  fail("debian/copyright installed as share/doc/talvex/copyright")
endif()
execute_process(COMMAND gzip -dc "${prefix}/share/doc/talvex/changelog.gz"
                OUTPUT_VARIABLE installed_changelog RESULT_VARIABLE gunzip_result)
file(READ "${SOURCE_DIR}/CHANGELOG.md" source_changelog)
if(NOT (gunzip_result EQUAL 0 AND installed_changelog STREQUAL source_changelog))
  fail("CHANGELOG.md installed compressed as share/doc/talvex/changelog.gz")
endif()
# The checksum lists' MIME type and the file managers' entries, where each file manager looks
# under the prefix; a direct install builds the MIME database, in which the type then exists.
foreach(path share/mime/packages/org.talvex.Talvex.xml
        share/nautilus-python/extensions/talvex_checksums.py
        share/nemo/actions/talvex-compute.nemo_action share/nemo/actions/talvex-verify.nemo_action
        share/kservices5/ServiceMenus/org.talvex.Talvex.compute.desktop
        share/kservices5/ServiceMenus/org.talvex.Talvex.verify.desktop
        share/kio/servicemenus/org.talvex.Talvex.compute.desktop
        share/kio/servicemenus/org.talvex.Talvex.verify.desktop
        share/file-manager/actions/org.talvex.Talvex.compute.desktop
        share/file-manager/actions/org.talvex.Talvex.verify.desktop
        share/talvex/thunar-actions.py)
  if(NOT EXISTS "${prefix}/${path}")
    fail("${path} installed")
  endif()
endforeach()
find_program(update_mime_database update-mime-database)
if(update_mime_database AND NOT EXISTS "${prefix}/share/mime/text/x-checksum-list.xml")
  fail("a direct install builds the MIME database with the checksum list type")
endif()
# The system-wide registration and the Debian-only files belong to an install into /usr.
foreach(path etc share/doc/talvex/changelog.Debian.gz share/lintian)
  if(EXISTS "${prefix}/${path}")
    fail("no ${path} under a prefix other than /usr")
  endif()
endforeach()
set(entry_path "${prefix}/share/applications/org.talvex.Talvex.desktop")
if(NOT (EXISTS "${entry_path}"))
  fail("desktop entry installed")
endif()
file(STRINGS "${entry_path}" entry)
if(NOT ("[Desktop Entry]" IN_LIST entry))
  fail("desktop entry group")
endif()
if(NOT ("Exec=${prefix}/bin/talvex %F" IN_LIST entry))
  fail("Exec names the installed program")
endif()
if(NOT ("TryExec=${prefix}/bin/talvex" IN_LIST entry))
  fail("TryExec names the installed program")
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
# Claiming every file or every text would make the window the default program for them
# wherever no other program is registered (the user guide would open in it, not a browser).
if(mime_line MATCHES "(^|[=;])(application/octet-stream|text/plain)(;|$)")
  fail("the entry claims neither any file nor any text: ${mime_line}")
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
# Under /usr the program is on every user's PATH: the entry names it plainly.
file(STRINGS "${stage}/usr/share/applications/org.talvex.Talvex.desktop" staged_entry
     REGEX "^(Try)?Exec=")
if(NOT (staged_entry STREQUAL "Exec=talvex %F;TryExec=talvex"))
  fail("staged Exec and TryExec name the program plainly: ${staged_entry}")
endif()
# The system-wide registration names each user's own folder, for the program to expand.
expect_file_text("${stage}/etc/xdg/talvex/registry.ini"
                 "# Talvex registration: Install_Dir is the folder that holds config.xml (see talvex(1)).\nInstall_Dir=$XDG_CONFIG_HOME/talvex\n"
                 "system-wide registration staged into /etc/xdg")
# The Debian changelog and the lintian overrides are the package build's own (debian/), not
# the install's.
foreach(path usr/share/doc/talvex/changelog.Debian.gz usr/share/lintian)
  if(EXISTS "${stage}/${path}")
    fail("no ${path} from the install itself")
  endif()
endforeach()
if(NOT (NOT EXISTS "${WORK_DIR}/staged-config"))
  fail("no registration for a staged install")
endif()
if(NOT (NOT EXISTS "${WORK_DIR}/home"))
  fail("nothing written into HOME for a staged install")
endif()

# 6. A prefix with blanks and reserved characters is quoted in Exec.
set(odd_prefix "${WORK_DIR}/my apps $HOME")
install_into("${odd_prefix}" "XDG_CONFIG_HOME=${config}")
file(STRINGS "${odd_prefix}/share/applications/org.talvex.Talvex.desktop" odd_entry
     REGEX "^(Try)?Exec=")
# The quoting rule escapes $ with a backslash, and the value layer doubles that backslash;
# TryExec is a plain value.
if(NOT (odd_entry STREQUAL
        "Exec=\"${WORK_DIR}/my apps \\\\$HOME/bin/talvex\" %F;TryExec=${WORK_DIR}/my apps $HOME/bin/talvex"))
  fail("Exec quoted for a prefix with blanks: ${odd_entry}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} install check(s) failed")
endif()
message(STATUS "install checks passed")
