# Install-time step: registers Talvex for the installing user. The registry file (the key
# "Software\Talvex") is $TALVEX_REGISTRY, else $XDG_CONFIG_HOME/talvex/registry.ini, else
# ~/.config/talvex/registry.ini. When it does not exist yet, it is written with Install_Dir, the
# folder that holds config.xml: $XDG_CONFIG_HOME/talvex (~/.config/talvex), which is created.
# An existing registry file is left exactly as it is.

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  # A staged install (a package being built) has no user to register.
  message(STATUS "Staged install into DESTDIR: no user registration")
  return()
endif()

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE id_result ERROR_QUIET)
if(id_result EQUAL 0 AND uid STREQUAL "0" AND NOT "$ENV{SUDO_USER}" STREQUAL ""
   AND NOT "$ENV{SUDO_USER}" STREQUAL "root")
  # Under sudo the files would belong to root inside the user's home, where the program,
  # running as the user, could not write its settings.
  message(STATUS "Installed with sudo: no user registration. Register as yourself with:\n"
                 "     cmake --install <build folder> --component register")
  return()
endif()

set(config_home "$ENV{XDG_CONFIG_HOME}")
if(NOT IS_ABSOLUTE "${config_home}")
  # Unset, empty or relative: the XDG default.
  if("$ENV{HOME}" STREQUAL "")
    message(WARNING "Neither XDG_CONFIG_HOME nor HOME is set: Talvex is not registered")
    return()
  endif()
  set(config_home "$ENV{HOME}/.config")
endif()
set(install_dir "${config_home}/talvex")

set(registry "$ENV{TALVEX_REGISTRY}")
if("${registry}" STREQUAL "")
  set(registry "${install_dir}/registry.ini")
endif()

file(MAKE_DIRECTORY "${install_dir}")
if(EXISTS "${registry}" OR IS_SYMLINK "${registry}")
  message(STATUS "Registry file exists, left as it is: ${registry}")
  return()
endif()

get_filename_component(registry_dir "${registry}" DIRECTORY)
file(MAKE_DIRECTORY "${registry_dir}")
string(RANDOM LENGTH 8 suffix)
set(partial "${registry}.${suffix}.partial")
file(WRITE "${partial}" "Install_Dir=${install_dir}\n")
# Never replaces a registry file that appeared meanwhile.
file(RENAME "${partial}" "${registry}" NO_REPLACE RESULT renamed)
# The no-replace rename may be done by linking, which leaves the partial name behind.
file(REMOVE "${partial}")
if(NOT renamed STREQUAL "0")
  message(STATUS "Registry file exists, left as it is: ${registry}")
  return()
endif()
message(STATUS "Registered Talvex: ${registry} (Install_Dir=${install_dir})")
