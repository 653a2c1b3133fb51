# The user guide of the window is whatever docs/*.md the tree holds; a guide shows pictures
# from docs/ by relative links, which are installed beside it.
#
#   talvex_guide_pictures(<guide.md> <docs folder> <result>)
#
# sets <result> to the pictures the guide shows (the targets of its ![...](path) links), as
# paths relative to the docs folder: only those that exist there, never a web address, an
# absolute path or one that climbs out of the folder.
function(talvex_guide_pictures guide docs result)
  file(READ "${guide}" text)
  string(REGEX MATCHALL "!\\[[^]]*\\]\\([^) \t]+" links "${text}")
  set(pictures "")
  foreach(link ${links})
    string(REGEX REPLACE "^.*\\(" "" picture "${link}")
    if(picture MATCHES "^/|:|(^|/)\\.\\.(/|$)" OR NOT EXISTS "${docs}/${picture}")
      continue()
    endif()
    list(APPEND pictures "${picture}")
  endforeach()
  list(REMOVE_DUPLICATES pictures)
  set(${result} "${pictures}" PARENT_SCOPE)
endfunction()
