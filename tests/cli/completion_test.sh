#!/usr/bin/env bash
# The bash completion offers every long option that --help lists, Slovak and
# English, and the values of --format, --rada, --dekada and --davka, also where "=" is
# no word break. (completion_terminal_test.sh types into a real bash.)
# Usage: completion_test.sh COMPLETION PROGRAM
set -euo pipefail
source "$1"
complete_words() {  # the words typed so far, the last one being completed
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _vantimo
    printf '%s\n' "${COMPREPLY[@]}"
}
status=0
offered=$(complete_words Vantimo --)
for option in $("$2" --help | grep -E '^  (-[a-z], )?--[a-z]' | grep -oE -- '--[a-z]+'); do
    grep -qx -- "$option" <<<"$offered" || { echo "not offered: $option" >&2; status=1; }
done
[ "$(complete_words Vantimo -f '' | tr '\n' ' ')" = "text csv json " ] || { echo "no formats after -f" >&2; status=1; }
[ "$(complete_words Vantimo --format=j)" = "--format=json" ] || { echo "no format after --format=" >&2; status=1; }
[ "$(complete_words Vantimo -r '' | tr '\n' ' ')" = "E3 E6 E12 E24 E48 E96 E192 " ] || { echo "no series after -r" >&2; status=1; }
[ "$(complete_words Vantimo --rada=E1 | tr '\n' ' ')" = "--rada=E12 --rada=E192 " ] || { echo "no series after --rada=" >&2; status=1; }
[ "$(complete_words Vantimo --series=e1 | tr '\n' ' ')" = "--series=e12 --series=e192 " ] || { echo "no small series after --series=" >&2; status=1; }
[ "$(complete_words Vantimo --dekada '' | tr '\n' ' ')" = "1 10 100 1k 10k 100k 1M " ] || { echo "no decades after --dekada" >&2; status=1; }
[ "$(complete_words Vantimo --decade=10 | tr '\n' ' ')" = "--decade=10 --decade=100 --decade=10k --decade=100k " ] || { echo "no decades after --decade=" >&2; status=1; }
[ -z "$(complete_words Vantimo --prud '')" ] || { echo "a current offered" >&2; status=1; }
[ "$(complete_words Vantimo -d '' | tail -1)" = "-" ] || { echo "no standard input after -d" >&2; status=1; }
[ -z "$(complete_words Vantimo -- 12 --)" ] || { echo "options offered after --" >&2; status=1; }
[ -z "$(complete_words Vantimo 12 -5)" ] || { echo "a negative voltage completed as an option" >&2; status=1; }
exit $status
