#!/usr/bin/env bash
# The command line's man page against the program's own --help: every usage
# line stands in SYNOPSIS, and every exit status stands in EXIT STATUS with
# the meaning --help gives it, and no other status does.
#
#   check_cli_page.sh PROGRAM PAGE   # PAGE: a man page file, or a page's name for man
set -euo pipefail
program="$1"
page="$2"

fail() {
  echo "check_cli_page: $page: $*" >&2
  exit 1
}

# ASCII and wide enough that no paragraph wraps: each one is a line.
if [[ -f "$page" ]]; then
  rendered="$(LC_ALL=C MANWIDTH=1000 man -l -P cat "$page")"
else
  rendered="$(LC_ALL=C MANWIDTH=1000 man -P cat "$page")"
fi
help="$("$program" --help)"

# The lines of a section of the page (headings start in the first column),
# without their indent and with single blanks.
section() {
  awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside && NF' <<< "$rendered" |
    sed -E 's/^ +//; s/ +/ /g'
}

synopsis="$(section SYNOPSIS)"
usages=0
while IFS= read -r usage; do
  usages=$((usages + 1))
  grep -qxF -- "$usage" <<< "$synopsis" || fail "SYNOPSIS lacks '$usage':"$'\n'"$synopsis"
done < <(sed -nE 's/^(Usage:|  or:) +//p' <<< "$help")
((usages > 0)) || fail "$program --help gives no usage line"

# Each status of --help's "Exit status:" block, its meaning joined into one line.
statuses="$(awk '/^Exit status:$/ { inside = 1; next }
  inside && /^  [0-9]+  / { if (line) print line; line = $0; next }
  inside && /^     / { line = line " " $0; next }
  inside { inside = 0 }
  END { if (line) print line }' <<< "$help" | sed -E 's/^ +//; s/ +/ /g')"
[[ -n "$statuses" ]] || fail "$program --help lists no exit status"
exit_section="$(section 'EXIT STATUS')"
while IFS= read -r status; do
  grep -qxF -- "$status" <<< "$exit_section" || fail "EXIT STATUS lacks '$status':"$'\n'"$exit_section"
done <<< "$statuses"
listed="$(grep -cE '^[0-9]+ ' <<< "$exit_section" || true)"
[[ "$listed" == "$(wc -l <<< "$statuses")" ]] ||
  fail "EXIT STATUS lists $listed statuses, --help $(wc -l <<< "$statuses"):"$'\n'"$exit_section"
echo "check_cli_page: $page: $usages usage lines in SYNOPSIS, $(wc -l <<< "$statuses") exit statuses"
