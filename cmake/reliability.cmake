# Reliability builds: sanitizers, libFuzzer targets and the lint target.

# TALVEX_SANITIZE=address,undefined or thread instruments every target of the build (the
# project's code only: Qt and Crypto++ come as they are installed). UBSan findings abort the
# test that hit them, so that a finding fails the suite rather than scrolling past.
set(TALVEX_SANITIZE "" CACHE STRING "Sanitizers for the whole build: address,undefined | thread")
if(TALVEX_SANITIZE)
  set(talvex_sanitize_flags -fsanitize=${TALVEX_SANITIZE} -fno-omit-frame-pointer -g)
  if(TALVEX_SANITIZE MATCHES "undefined")
    list(APPEND talvex_sanitize_flags -fno-sanitize-recover=all)
  endif()
  add_compile_options(${talvex_sanitize_flags})
  add_link_options(-fsanitize=${TALVEX_SANITIZE})
endif()

# TALVEX_FUZZ builds the libFuzzer targets in fuzz/ (clang only; scripts/fuzz sets it up). The
# project's code gets libFuzzer's coverage instrumentation; each target links the fuzzer's main.
option(TALVEX_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(TALVEX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TALVEX_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The lint target: clang-tidy with the committed .clang-tidy over every project source in the
# compilation database, and clang-format's check of every project file. Both read the tree,
# never change it.
find_program(TALVEX_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
find_program(TALVEX_CLANG_FORMAT NAMES clang-format clang-format-14)
add_custom_target(lint
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/lint.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
          ${TALVEX_CLANG_TIDY} ${TALVEX_CLANG_FORMAT}
  USES_TERMINAL
  COMMENT "clang-tidy and clang-format check")
