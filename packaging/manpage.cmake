# Writes the manual page INPUT to OUTPUT with the project's version and with
# every letter beyond ASCII as a groff escape, so that groff reads the page
# alike whatever the locale; the page's .fchar lines show these letters
# without their accents on a terminal that lacks them. The NAME section
# alone stays UTF-8: lexgrog, mandb and apropos read it from the source as
# it is written, escapes and all, in the encoding that the page's first
# line names.
#   cmake -D INPUT=... -D OUTPUT=... -D VERSION=... -P manpage.cmake
file(READ "${INPUT}" page)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
# The NAME section is the first: from its .SH line to the next.
string(FIND "${page}" "\n.SH " name_at)
math(EXPR name_at "${name_at} + 1")
string(SUBSTRING "${page}" ${name_at} -1 after_head)
string(FIND "${after_head}" "\n.SH " name_length)
math(EXPR name_length "${name_length} + 1")
string(SUBSTRING "${page}" 0 ${name_at} head)
string(SUBSTRING "${after_head}" 0 ${name_length} name_section)
string(SUBSTRING "${after_head}" ${name_length} -1 rest)
set(page "${head}${rest}")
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
  string(REPLACE "${letter}" "\\[${code}]" head "${head}")
  string(REPLACE "${letter}" "\\[${code}]" rest "${rest}")
endforeach()
string(REGEX MATCH "[^\t\n -~][^\n]*" left "${head}${rest}")
if(left)
  message(FATAL_ERROR "${INPUT}: a letter without an escape in manpage.cmake: ${left}")
endif()
file(WRITE "${OUTPUT}" "${head}${name_section}${rest}")
