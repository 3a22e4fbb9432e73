# Run by cpack after it has made the package. The .deb is an ar archive of
# three parts; CPack writes each part's mode as the umask left its file
# (0664 under umask 002), and Debian's tools write 0644 whatever the umask.
# Each part's header is 60 characters: its mode at 40 (8 characters) and its
# size at 48 (10); the parts start at 8 and at even offsets.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  set(offset 8)
  while(offset LESS size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    if(NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar header at ${offset}")
    endif()
    if(NOT mode STREQUAL "100644  ")
      math(EXPR at "${offset} + 40")
      execute_process(COMMAND sh -c [[printf '100644  ' | dd of="$1" bs=1 seek="$2" conv=notrunc status=none]]
                              sh "${deb}" ${at}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
