# Install-time step for an install into /usr, which is what the package is made from: the
# system-wide registration /etc/xdg/talvex/registry.ini, read by every user who has no registry
# file of their own, and naming each user's own settings folder. (The package's build makes it
# a conffile.) Under any other prefix there is nothing to do: /etc belongs to the system, and a
# per-user install registers its user instead.
# Runs inside cmake_install.cmake, where CMAKE_INSTALL_PREFIX is the prefix actually chosen.

if(NOT CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
  return()
endif()

# file(INSTALL) puts DESTDIR before the destination and records the file in the manifest.
file(INSTALL "${TALVEX_SYSTEM_REGISTRY}" DESTINATION /etc/xdg/talvex
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIR_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
