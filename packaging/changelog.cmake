# Reads CHANGELOG.md, the one list of releases, and turns it into what the package and the
# software centres want: the Debian changelog and the <releases> of the AppStream metainfo.
#
#   talvex_read_changelog(<CHANGELOG.md> <version> <debian revision> <maintainer>)
#
# sets, in the caller's scope:
#   TALVEX_RELEASE_DATE       the newest release's date, YYYY-MM-DD
#   TALVEX_METAINFO_RELEASES  the <release> elements, newest first
#   TALVEX_DEBIAN_CHANGELOG   the text of debian/changelog
#
# A release is a line "## VERSION - YYYY-MM-DD"; its items are the lines starting with "- ",
# each going on over the indented lines below it. The newest release must be <version>, so
# that the changelog never lags behind the program.

# Day of the week of a date in the Gregorian calendar (Sakamoto's method), as RFC 5322 writes it.
function(talvex_weekday year month day result)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday
       "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Markdown code spans read as plain words in both outputs.
function(talvex_plain_text text result)
  string(REPLACE "`" "" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(talvex_xml_text text result)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# "  * " and the item, filled to 78 columns with "    " before the lines that follow.
function(talvex_debian_item text result)
  # The words become a list: a semicolon of the text waits as a control character meanwhile.
  string(ASCII 31 held)
  string(REPLACE ";" "${held}" text "${text}")
  string(REGEX REPLACE "[ \t]+" ";" words "${text}")
  set(out "  *")
  set(line_length 3)
  foreach(word ${words})
    string(LENGTH "${word}" length)
    math(EXPR next "${line_length} + 1 + ${length}")
    if(next GREATER 78 AND line_length GREATER 4)
      string(APPEND out "\n    ${word}")
      math(EXPR line_length "4 + ${length}")
    else()
      string(APPEND out " ${word}")
      set(line_length ${next})
    endif()
  endforeach()
  string(REPLACE "${held}" ";" out "${out}")
  set(${result} "${out}\n" PARENT_SCOPE)
endfunction()

function(talvex_read_changelog path version revision maintainer)
  file(READ "${path}" text)
  # One list element per line; a ";" in the text must not split it.
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(releases "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][0-9A-Za-z.+~]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])[ \t]*$")
      set(current ${CMAKE_MATCH_1})
      list(APPEND releases ${current})
      set(date_${current} "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
      set(items_${current} "")
      set(item_count_${current} 0)
    elseif(line MATCHES "^## ")
      message(FATAL_ERROR "${path}: a release heading must read \"## VERSION - YYYY-MM-DD\": ${line}")
    elseif(NOT current STREQUAL "" AND line MATCHES "^- (.*)$")
      math(EXPR item_count_${current} "${item_count_${current}} + 1")
      set(item_${current}_${item_count_${current}} "${CMAKE_MATCH_1}")
    elseif(NOT current STREQUAL "" AND line MATCHES "^[ \t]+([^ \t].*)$"
           AND item_count_${current} GREATER 0)
      string(APPEND item_${current}_${item_count_${current}} " ${CMAKE_MATCH_1}")
    endif()
  endforeach()

  if(NOT releases)
    message(FATAL_ERROR "${path} names no release")
  endif()
  list(GET releases 0 newest)
  if(NOT newest STREQUAL version)
    message(FATAL_ERROR "${path}: the newest release is ${newest}, but the project's version is "
                        "${version}; add its entry to the changelog")
  endif()

  set(metainfo "")
  set(debian "")
  foreach(release ${releases})
    if(item_count_${release} EQUAL 0)
      message(FATAL_ERROR "${path}: release ${release} lists no change")
    endif()
    string(REPLACE "-" ";" ymd "${date_${release}}")
    list(GET ymd 0 year)
    list(GET ymd 1 month)
    list(GET ymd 2 day)
    # Plain numbers for the arithmetic and the list index.
    string(REGEX REPLACE "^0" "" month "${month}")
    string(REGEX REPLACE "^0" "" day "${day}")
    talvex_weekday(${year} ${month} ${day} weekday)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET month_names ${month_index} month_name)
    if(day LESS 10)
      set(day "0${day}")
    endif()

    string(APPEND metainfo
           "    <release version=\"${release}\" date=\"${date_${release}}\">\n"
           "      <description>\n        <ul>\n")
    string(APPEND debian "talvex (${release}-${revision}) unstable; urgency=medium\n\n")
    foreach(n RANGE 1 ${item_count_${release}})
      talvex_plain_text("${item_${release}_${n}}" plain)
      talvex_xml_text("${plain}" xml)
      string(APPEND metainfo "          <li>${xml}</li>\n")
      talvex_debian_item("${plain}" entry)
      string(APPEND debian "${entry}")
    endforeach()
    string(APPEND metainfo "        </ul>\n      </description>\n    </release>\n")
    string(APPEND debian
           "\n -- ${maintainer}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
  endforeach()
  string(REGEX REPLACE "\n+$" "\n" debian "${debian}")

  set(TALVEX_RELEASE_DATE "${date_${newest}}" PARENT_SCOPE)
  set(TALVEX_METAINFO_RELEASES "${metainfo}" PARENT_SCOPE)
  set(TALVEX_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
endfunction()
