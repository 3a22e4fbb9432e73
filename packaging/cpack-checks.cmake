# Read by cpack before it packs: the Debian package's library dependencies
# come from dpkg-shlibdeps (dpkg-dev), which needs file.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "${tool} is missing (apt-get install dpkg-dev file): without it the package "
                          "would not depend on the libraries the program needs")
    endif()
  endforeach()
endif()
