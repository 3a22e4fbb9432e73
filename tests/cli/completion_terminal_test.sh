#!/usr/bin/env bash
# The bash completion as a user meets it: an interactive bash on a
# pseudo-terminal (script(1), of util-linux), lines typed with Tab in them
# and then Enter, and the words that Vantimo would get. Vantimo is a shell
# function there that prints its arguments, so that the words are those of
# the completed line as the shell reads it, quoting and all.
# Usage: completion_terminal_test.sh COMPLETION
set -euo pipefail
completion=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/sub dir"
touch "$folder/requests one.txt" "$folder/sub dir/a&b (1) 'x'.txt"

# name | the keys typed (\t is Tab) | the arguments the line then gives
cases=(
    "format_after_equals      |Vantimo --format=j\t12 5      |<--format=json><12><5>"
    "format_as_next_word      |Vantimo -f c\t12 5            |<-f><csv><12><5>"
    "series_after_equals      |Vantimo --rada=E19\t12 5      |<--rada=E192><12><5>"
    "series_in_small_letters  |Vantimo -r e9\t12 5           |<-r><e96><12><5>"
    "english_series_name      |Vantimo --series=e4\t12 5     |<--series=e48><12><5>"
    "english_option_name      |Vantimo --feed\t12 5          |<--feedback><12><5>"
    "decade_as_next_word      |Vantimo --dek\t1\t\tM\t12 5    |<--dekada><1M><12><5>"
    "decade_after_equals      |Vantimo --decade=100k\t12 5   |<--decade=100k><12><5>"
    "batch_after_equals       |Vantimo --davka=re\t          |<--davka=requests one.txt>"
    "file_with_a_space        |Vantimo -d re\t               |<-d><requests one.txt>"
    "file_in_a_folder_entered |Vantimo --batch sub\ta\t      |<--batch><sub dir/a&b (1) 'x'.txt>"
    "file_typed_quoted        |Vantimo -d 'sub dir'/a\t      |<-d><sub dir/a&b (1) 'x'.txt>"
    "nothing_after_dashes     |Vantimo -- 12 --fo\t          |<--><12><--fo>"
    "no_file_after_dashes     |Vantimo -- re\t               |<--><re>"
    "negative_voltage         |Vantimo 12 -5\t               |<12><-5>"
)
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }

# Each line's words between two marks, one result a line.
{
    printf '%s\n' "source '$completion'; bind 'set bell-style none'"
    printf '%s\n' "Vantimo() { printf '@%s@' \"\$(printf '<%s>' \"\$@\")\"; echo; }"
    for case in "${cases[@]}"; do
        IFS='|' read -r _ keys _ <<<"$case"
        printf "$(trim "$keys")\n"
    done
    printf 'exit\n'
} | (cd "$folder" && env -i PATH="$PATH" HOME="$folder" TERM=dumb INPUTRC=/dev/null PS1='$ ' LC_ALL=C.UTF-8 \
    script -qec 'bash --norc --noprofile -i' /dev/null) >"$folder/screen"

mapfile -t got < <(tr -d '\r' <"$folder/screen" | grep -ao '@<.*>@' | sed 's/^@//; s/@$//')
status=0
for i in "${!cases[@]}"; do
    IFS='|' read -r name keys expected <<<"${cases[i]}"
    if [ "${got[i]-}" != "$(trim "$expected")" ]; then
        echo "$(trim "$name"): typed '$(trim "$keys")': got '${got[i]-}', expected '$(trim "$expected")'" >&2
        status=1
    fi
done
echo "${#cases[@]} lines typed, $([ $status = 0 ] && echo all || echo not all) completed as expected"
exit $status
