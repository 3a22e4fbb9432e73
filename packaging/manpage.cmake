# Writes the manual page INPUT to OUTPUT with the project's version and with
# every letter beyond ASCII as a groff escape, so that groff reads the page
# alike whatever the locale; the page's .fchar lines show these letters
# without their accents on a terminal that lacks them.
#   cmake -D INPUT=... -D OUTPUT=... -D VERSION=... -P manpage.cmake
file(READ "${INPUT}" page)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
set(letters
  Á u00C1
  Ä u00C4
  É u00C9
  Í u00CD
  Ó u00D3
  Ô u00D4
  Ú u00DA
  Ý u00DD
  á u00E1
  ä u00E4
  é u00E9
  í u00ED
  ó u00F3
  ô u00F4
  ú u00FA
  ý u00FD
  Č u010C
  č u010D
  Ď u010E
  ď u010F
  Ĺ u0139
  ĺ u013A
  Ľ u013D
  ľ u013E
  Ň u0147
  ň u0148
  Ŕ u0154
  ŕ u0155
  Š u0160
  š u0161
  Ť u0164
  ť u0165
  Ž u017D
  ž u017E)
list(LENGTH letters count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET letters ${i} letter)
  list(GET letters ${j} code)
  string(REPLACE "${letter}" "\\[${code}]" page "${page}")
endforeach()
string(REGEX MATCH "[^\t\n -~][^\n]*" left "${page}")
if(left)
  message(FATAL_ERROR "${INPUT}: a letter without an escape in manpage.cmake: ${left}")
endif()
file(WRITE "${OUTPUT}" "${page}")
