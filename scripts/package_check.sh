#!/usr/bin/env bash
# The Debian package as a player meets it: builds it (scripts/package.sh),
# checks it with lintian, installs it with apt-get, checks both programs from
# PATH, the window started as the menu starts it, the menu entry, the
# metadata, the man pages and the licence, then removes the package and
# checks that it leaves no file behind.
#
# It really installs and removes the package, so it needs root (or sudo), and
# it refuses to run while quorvel-magic is installed already.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

package=quorvel-magic
export DEBIAN_FRONTEND=noninteractive

fail() {
  echo "package_check: FAILED: $*" >&2
  exit 1
}
ok() { echo "package_check: ok: $*"; }
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }

if installed; then
  fail "$package is installed already; remove it first (apt-get remove $package)"
fi

made="$(bash scripts/package.sh)"
deb="$(sed -n 1p <<< "$made")"
zip="$(sed -n 2p <<< "$made")"
[[ -f "$deb" ]] || fail "scripts/package.sh named no package file: '$deb'"
[[ -f "$zip" ]] || fail "scripts/package.sh named no zip for Windows: '$zip'"

# Lintian, as Debian checks its own packages, with its pedantic tags: any
# error or warning fails. Its info and pedantic notes are shown, not fatal.
if ! report="$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1)"; then
  echo "$report" >&2
  fail "lintian --pedantic finds errors or warnings in $deb"
fi
[[ -z "$report" ]] || echo "$report"
ok "lintian --pedantic: no error, no warning"
# The id the files are named by and the icon sizes, as the build wrote them.
source build/packaging/package_facts.sh

# The zip for Windows as a player unpacks it: its four files at the top, the
# read-me in Czech and English for Notepad, and the program a console
# program for 64-bit Windows that gives the figures under wine64.
check_windows_zip() {
  local unpacked
  unpacked="$(mktemp -d)"
  unzip -q "$zip" -d "$unpacked"
  [[ "$(cd "$unpacked" && ls | LC_ALL=C sort | tr '\n' ' ')" == \
    "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt quorvel-magic-cli.exe " ]] ||
    fail "$zip holds $(cd "$unpacked" && ls | tr '\n' ' ')"
  [[ "$(file -b "$unpacked/quorvel-magic-cli.exe")" == "PE32+ executable (console) x86-64"* ]] ||
    fail "quorvel-magic-cli.exe is $(file -b "$unpacked/quorvel-magic-cli.exe")"
  local readme="$unpacked/README.txt"
  [[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" == efbbbf ]] ||
    fail "README.txt does not begin with UTF-8's byte order mark"
  grep -q $'^  quorvel-magic-cli --acres 10000\r$' "$readme" || fail "README.txt lacks the usage"
  grep -q 'příkazová řádka pro Windows' "$readme" || fail "README.txt has no Czech"
  grep -q 'the command line for Windows' "$readme" || fail "README.txt has no English"
  grep -q 'GNU GENERAL PUBLIC LICENSE' "$unpacked/LICENSE.txt" || fail "LICENSE.txt is no GPL"
  grep -q 'winpthreads' "$unpacked/THIRD-PARTY-NOTICES.txt" ||
    fail "THIRD-PARTY-NOTICES.txt does not name winpthreads"
  # Into a file, not a pipe: wine's services, started by the first run, keep
  # the descriptors they were given.
  WINEPREFIX="$PWD/build-windows/wine-prefix" WINEDEBUG=-all /usr/lib/wine/wine64 \
    "$unpacked/quorvel-magic-cli.exe" --acres 10000 --json <&- > "$unpacked/run.json" 2>&1 ||
    fail "quorvel-magic-cli.exe --acres 10000 --json: $(cat "$unpacked/run.json")"
  WINEPREFIX="$PWD/build-windows/wine-prefix" /usr/lib/wine/wineserver --kill 2> /dev/null || true
  grep -q '"power":369175' "$unpacked/run.json" ||
    fail "quorvel-magic-cli.exe --acres 10000 --json under wine64: $(cat "$unpacked/run.json")"
  rm -rf "$unpacked"
}
check_windows_zip
ok "$zip: the .exe, README.txt, LICENSE.txt and the notices; 369175 under wine64"

# A failed check still takes the package off the machine; the check's own
# exit code stands.
remove_if_installed() {
  if installed; then as_root apt-get remove -y -qq "$package" > /dev/null; fi
}
trap remove_if_installed EXIT

echo "package_check: installing $deb"
as_root apt-get install -y -qq --no-install-recommends "$PWD/$deb" > /dev/null
installed || fail "apt-get did not install $package"
mapfile -t owned < <(dpkg-query -L "$package" | grep -v '^/\.$')
owned_files=()
owned_dirs=()
for path in "${owned[@]}"; do
  if [[ -d "$path" && ! -L "$path" ]]; then owned_dirs+=("$path"); else owned_files+=("$path"); fi
done
ok "installed ${#owned_files[@]} files"

# The control fields: the libraries the programs link, and the window's font.
depends="$(dpkg-query -W -f='${Depends}' "$package")"
for needed in fonts-texgyre libqt6widgets6 libc6 libstdc++6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(dpkg-query -W -f='${Section}' "$package")" == utils ]] || fail "the section is not utils"
ok "Depends: $depends"

# Both programs from PATH, run from elsewhere than the source tree.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"; remove_if_installed' EXIT
for program in quorvel-magic quorvel-magic-cli; do
  [[ "$(command -v "$program")" == "/usr/bin/$program" ]] || fail "$program is not on PATH"
done
json="$(cd "$scratch" && quorvel-magic-cli --acres 10000 --json)"
for field in '"acres":10000' '"power":369175' '"universities":1574' '"ratio":"36.917"' '"found":true'; do
  [[ "$json" == *"$field"* ]] || fail "quorvel-magic-cli --acres 10000 --json lacks $field: $json"
done
ok "quorvel-magic-cli --acres 10000 --json: $json"
czech_line="Tato síla odpovídá poměru nazbrojení 1:36,917 ."
czech="$(cd "$scratch" && LC_ALL=cs_CZ.UTF-8 quorvel-magic-cli --acres 10000)"
[[ "$czech" == *"$czech_line"* ]] || fail "under cs_CZ.UTF-8 the ratio is not '$czech_line': $czech"
ok "LC_ALL=cs_CZ.UTF-8: $czech_line"

# The menu entry, its icon at every size, and the metadata.
desktop="/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "$desktop is not valid"
entry() { sed -n "s/^$1=//p" "$desktop"; }
command -v "$(entry Exec)" > /dev/null || fail "the menu entry's Exec=$(entry Exec) is not on PATH"
[[ "$(entry Icon)" == "$app_id" ]] || fail "the menu entry's icon is not $app_id"
for size in "${icon_sizes[@]}"; do
  icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ "$(file -b "$icon")" == "PNG image data, $size x $size,"* ]] || fail "$icon: $(file -b "$icon")"
done
[[ -s "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "no scalable icon"
ok "menu entry $desktop and its icons"
metainfo="/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "$metainfo is not valid"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metadata names no GPL-3.0-or-later licence"
grep -q '^License: GPL-3.0-or-later' "/usr/share/doc/$package/copyright" ||
  fail "the copyright file names no GPL-3.0-or-later licence"
ok "metadata and licence"

# The man pages render without a warning from groff; the command line's page
# lists the options its --help gives.
for page in quorvel-magic quorvel-magic-cli; do
  text="$(MANWIDTH=80 man -P cat "$page" 2> /dev/null)" || fail "man $page fails"
  [[ "$text" == *NAME*"$page"*SYNOPSIS* ]] || fail "man $page shows no NAME and SYNOPSIS"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "/usr/share/man/man1/$page.1.gz" 2>&1 > /dev/null)"
  [[ -z "$warnings" ]] || fail "man $page: $warnings"
done
[[ "$(MANWIDTH=80 man -P cat quorvel-magic-cli)" == *--acres*--json* ]] ||
  fail "man quorvel-magic-cli lists no --acres and --json"
bash packaging/man/check_cli_page.sh quorvel-magic-cli quorvel-magic-cli ||
  fail "man quorvel-magic-cli does not give every usage line and exit status of --help"
ok "man quorvel-magic, man quorvel-magic-cli"

# The window as the menu starts it, on a virtual X display (whatever platform
# the caller's tests chose): it maps a window whose class is the one the
# menu entry names for it. Polled, up to 30 s.
window_shows() {
  local command="$1" wm_class="$2"
  "$command" &
  local pid=$!
  for _ in $(seq 150); do
    if ! kill -0 "$pid" 2> /dev/null; then
      local code=0
      wait "$pid" || code=$?
      echo "$command ended before it showed a window, exit code $code" >&2
      return 1
    fi
    if xwininfo -root -tree | grep -qF "(\"$wm_class\" "; then
      kill "$pid"
      wait "$pid" || true
      return 0
    fi
    sleep 0.2
  done
  echo "no window of class $wm_class within 30 s" >&2
  kill "$pid"
  return 1
}
in_x_display 1024x768 bash -c "$(declare -f window_shows); window_shows '$(entry Exec)' '$(entry StartupWMClass)'" ||
  fail "the window does not start from the menu entry"
ok "the menu entry's Exec=$(entry Exec) shows a window of class $(entry StartupWMClass)"

# Removal leaves none of the package's files, and no empty directory that no
# other package owns (hicolor-icon-theme, for one, owns the icon folders).
as_root apt-get remove -y -qq "$package" > /dev/null
! installed || fail "apt-get remove left $package installed"
status="$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2> /dev/null || true)"
[[ -z "$status" || "$status" == "un "* ]] || fail "after removal dpkg still lists $package: $status"
for path in "${owned_files[@]}"; do
  [[ ! -e "$path" && ! -L "$path" ]] || fail "apt-get remove left $path"
done
for path in "${owned_dirs[@]}"; do
  if [[ -d "$path" && -z "$(ls -A "$path")" ]] && ! dpkg-query -S "$path" > /dev/null 2>&1; then
    fail "apt-get remove left the empty directory $path"
  fi
done
ok "apt-get remove left no file behind"
