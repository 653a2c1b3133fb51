# The changelog test: CHANGELOG.md turned into the Debian changelog and the AppStream releases.
# The Debian form is read back with dpkg-parsechangelog and its dates compared with those GNU
# date writes; a changelog that lags behind the version or is malformed stops the configure.
# Run by ctest: cmake -DPACKAGING_DIR=... -DWORK_DIR=... -P check_changelog.cmake
# (With -DCONVERT=<CHANGELOG.md> -DVERSION=... -DOUT=<prefix> it converts one file instead.)

cmake_minimum_required(VERSION 3.25)
include(${PACKAGING_DIR}/changelog.cmake)

if(DEFINED CONVERT)
  talvex_read_changelog("${CONVERT}" "${VERSION}" 3 "Ann Example <ann@example.org>")
  file(WRITE "${OUT}.debian" "${TALVEX_DEBIAN_CHANGELOG}")
  file(WRITE "${OUT}.releases" "${TALVEX_METAINFO_RELEASES}")
  file(WRITE "${OUT}.date" "${TALVEX_RELEASE_DATE}")
  return()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)
macro(fail what)
  message(SEND_ERROR "FAILED: ${what}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Converts <text> in a process of its own, so that a fatal error is a result to look at.
function(convert name text version result output)
  file(WRITE "${WORK_DIR}/${name}.md" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DPACKAGING_DIR=${PACKAGING_DIR}
                          "-DCONVERT=${WORK_DIR}/${name}.md" -DVERSION=${version}
                          "-DOUT=${WORK_DIR}/${name}" -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# 1. Two releases; items with code spans, markup characters, a semicolon, an item going on over
#    indented lines and one too long for a changelog line. 29 February 2024 was a Thursday,
#    1 January 2023 a Sunday.
string(CONCAT two_releases
       "# Changelog\n\nSome prose, not an item.\n\n"
       "## 1.2.0 - 2024-02-29\n\n"
       "- `talvexsum -c` reads <b> & keeps going; always\n"
       "- An item that goes on\n  over an indented line\n"
       "- A long item whose words fill more than one line of the Debian changelog, which "
       "wraps at seventy-eight columns so that no line is longer than eighty\n\n"
       "## 1.0.0 - 2023-01-01\n\n- First release\n")
convert(two "${two_releases}" 1.2.0 status output)
if(NOT status EQUAL 0)
  fail("a well-formed changelog converts: ${output}")
else()
  file(READ "${WORK_DIR}/two.date" date)
  if(NOT date STREQUAL "2024-02-29")
    fail("the release date is the newest release's: [${date}]")
  endif()

  execute_process(COMMAND dpkg-parsechangelog -l "${WORK_DIR}/two.debian" --all
                          --format rfc822
                  RESULT_VARIABLE parsed OUTPUT_VARIABLE fields ERROR_VARIABLE parse_errors)
  if(NOT (parsed EQUAL 0 AND parse_errors STREQUAL ""))
    fail("dpkg-parsechangelog reads the Debian changelog: ${parse_errors}")
  endif()
  string(REGEX MATCHALL "\nVersion: [^\n]*" versions "\n${fields}")
  if(NOT versions STREQUAL "\nVersion: 1.2.0-3;\nVersion: 1.0.0-3")
    fail("the Debian entries are 1.2.0-3 then 1.0.0-3: ${versions}")
  endif()
  string(REGEX MATCHALL "\nDate: [^\n]*" dates "\n${fields}")
  execute_process(COMMAND date -R -u -d "2024-02-29 00:00 UTC" OUTPUT_VARIABLE newest_date
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND date -R -u -d "2023-01-01 00:00 UTC" OUTPUT_VARIABLE first_date
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT dates STREQUAL "\nDate: ${newest_date};\nDate: ${first_date}")
    fail("the Debian dates are [${newest_date}] and [${first_date}]: ${dates}")
  endif()
  if(NOT fields MATCHES "Maintainer: Ann Example <ann@example.org>")
    fail("the maintainer signs the entries: ${fields}")
  endif()

  file(STRINGS "${WORK_DIR}/two.debian" lines)
  foreach(line ${lines})
    string(LENGTH "${line}" length)
    if(length GREATER 80)
      fail("a Debian changelog line is longer than 80 columns: [${line}]")
    endif()
  endforeach()
  file(READ "${WORK_DIR}/two.debian" debian)
  # A semicolon in an item is text, not a list separator of the conversion.
  string(FIND "${debian}" "  * talvexsum -c reads <b> & keeps going; always\n" at)
  if(at EQUAL -1)
    fail("the Debian changelog holds the item with markup and a semicolon:\n${debian}")
  endif()
  # The long item breaks before the word that would pass column 78.
  foreach(expected "  * An item that goes on over an indented line\n"
          "the Debian changelog,\n    which wraps at seventy-eight columns")
    string(FIND "${debian}" "${expected}" at)
    if(at EQUAL -1)
      fail("the Debian changelog holds [${expected}]:\n${debian}")
    endif()
  endforeach()
  if(debian MATCHES "prose")
    fail("prose outside the items stays out of the Debian changelog")
  endif()

  file(READ "${WORK_DIR}/two.releases" releases)
  string(REGEX MATCHALL "<release version=\"[^\"]*\" date=\"[^\"]*\">" heads "${releases}")
  if(NOT heads STREQUAL
     "<release version=\"1.2.0\" date=\"2024-02-29\">;<release version=\"1.0.0\" date=\"2023-01-01\">")
    fail("the releases, newest first, with their dates: ${heads}")
  endif()
  string(FIND "${releases}" "<li>talvexsum -c reads &lt;b&gt; &amp; keeps going; always</li>" at)
  if(at EQUAL -1)
    fail("the releases hold the item with markup escaped and a semicolon:\n${releases}")
  endif()
  foreach(expected "<li>An item that goes on over an indented line</li>" "<li>First release</li>")
    string(FIND "${releases}" "${expected}" at)
    if(at EQUAL -1)
      fail("the releases hold [${expected}]:\n${releases}")
    endif()
  endforeach()
endif()

# 2. What must stop the build, each with a message that says why.
set(bad_cases
    "lags|## 1.0.0 - 2024-01-01\n\n- Old\n|1.1.0|the newest release is 1.0.0"
    "heading|## 1.1.0 (2024-01-01)\n\n- New\n|1.1.0|a release heading must read"
    "no-items|## 1.1.0 - 2024-01-02\n\n## 1.0.0 - 2024-01-01\n\n- Old\n|1.1.0|release 1.1.0 lists no change"
    "empty|# Changelog\n\nNothing yet.\n|1.1.0|names no release")
foreach(case ${bad_cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 text)
  list(GET fields 2 version)
  list(GET fields 3 message)
  convert(${name} "${text}" ${version} status output)
  # CMake wraps the lines of an error message where it likes.
  string(REGEX REPLACE "[ \t\n]+" " " output "${output}")
  if(status EQUAL 0)
    fail("${name}: the changelog is refused")
  elseif(NOT output MATCHES "${message}")
    fail("${name}: the message says [${message}]: ${output}")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} changelog check(s) failed")
endif()
message(STATUS "changelog checks passed")
