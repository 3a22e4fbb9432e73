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

# Every time in the package is the last commit's, so that two builds of one
# commit give the same bytes, whenever they are made (cpack takes its times
# from SOURCE_DATE_EPOCH); sources without git take their changelog's last
# entry. A SOURCE_DATE_EPOCH set outside wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_VANTIMO_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_VANTIMO_SOURCE_DIR}/packaging/debian/changelog"
                            -S Timestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
