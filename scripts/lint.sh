#!/usr/bin/env bash
# The code's form, the documents' links and the code's bug-prone spots:
#
#   bash scripts/lint.sh          # every C++ file formatted as .clang-format says, and
#                                 # every relative link of the Markdown pages naming a file
#   bash scripts/lint.sh --tidy   # and clang-tidy's checks of .clang-tidy on every source
#
# Each goes over the files git has, whatever their folder, so a new folder is
# covered as soon as it holds a file. The first two take seconds and run in
# the test command. clang-tidy takes its sources' compile commands from
# four builds that it configures and does not build: the native one
# (preset "lint": each source a translation unit of its own, no
# precompiled headers), the fuzzer's (clang with its fuzzing flags), the
# web module's (emscripten) and the Windows command line's (mingw-w64);
# about a minute on 15 cores, several on two, so it runs on request.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "" | --tidy) ;;
  *)
    echo "usage: bash scripts/lint.sh [--tidy]" >&2
    exit 2
    ;;
esac

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "lint: the files above are not formatted; run: clang-format -i <file>" >&2
  exit 1
fi
echo "lint: ${#sources[@]} files formatted as .clang-format says"

# Every link and picture of a Markdown page that is not a web address names a
# file or folder that is there, relative to the page, and a link's #part one
# of that page's headings, as the page's viewer names them (lower case,
# punctuation dropped, blanks as hyphens). New pages count before they are
# committed.
headings_of() {
  grep -E '^#{1,6} ' "$1" | LC_ALL=C.UTF-8 sed -E 's/^#+ +//; s/.*/\L&/; s/[^[:alnum:] _-]//g; s/ /-/g'
}

check_document_links() {
  local page link target part links=0 broken=0
  local -a pages
  mapfile -t pages < <(git ls-files --cached --others --exclude-standard '*.md')
  for page in "${pages[@]}"; do
    [[ -f "$page" ]] || continue
    while IFS= read -r link; do
      links=$((links + 1))
      target="${link%%#*}"
      part=""
      [[ "$link" == *"#"* ]] && part="${link#*#}"
      if [[ -z "$target" ]]; then
        target="$page"
      else
        target="$(dirname "$page")/$target"
      fi
      if [[ ! -e "$target" ]]; then
        echo "lint: $page links to $link, and $target is not there" >&2
        broken=$((broken + 1))
      elif [[ -n "$part" ]] && ! headings_of "$target" | grep -qxF -- "$part"; then
        echo "lint: $page links to $link, and $target has no heading #$part" >&2
        broken=$((broken + 1))
      fi
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](//; s/)$//' | grep -v -E '^[a-z]+:' || true)
  done
  if ((broken > 0)); then
    echo "lint: $broken of the $links links of the Markdown pages lead nowhere" >&2
    exit 1
  fi
  echo "lint: the ${#pages[@]} Markdown pages' $links links lead to files and headings that are there"
}
check_document_links

[[ "${1:-}" == "--tidy" ]] || exit 0

# The sources a compile database compiles, one absolute path a line.
compiled_sources() {
  sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$1/compile_commands.json" | sort -u
}

# A path as a regular expression that matches that path alone.
exact_path() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')"
}

mapfile -t tracked < <(git ls-files '*.cpp' | sed "s|^|$PWD/|" | sort -u)
declare -A tidied=()
tidy_log=build-lint/clang-tidy.log

# clang-tidy over every tracked source of one build that no build before it
# had: DIR, then run-clang-tidy's options for that build.
tidy_build() {
  local dir="$1" source
  shift
  local -a chosen=() patterns=()
  while IFS= read -r source; do
    if [[ -z "${tidied[$source]:-}" ]]; then
      chosen+=("$source")
      patterns+=("$(exact_path "$source")")
      tidied[$source]=1
    fi
  done < <(comm -12 <(printf '%s\n' "${tracked[@]}") <(compiled_sources "$dir"))
  if ((${#chosen[@]} == 0)); then return; fi
  if ! run-clang-tidy -quiet -j "$(nproc)" -p "$dir" "$@" "${patterns[@]}" > "$tidy_log" 2>&1; then
    # The diagnostics, without the commands and the counts of what the
    # header filter left out.
    sed 's/\x1b\[[0-9;]*m//g' "$tidy_log" |
      grep -v -E '^(clang-tidy(-[0-9]+)? .* -p=|[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$)' >&2
    echo "lint: clang-tidy found the above in the sources of $dir (the whole output: $tidy_log)" >&2
    exit 1
  fi
  echo "lint: clang-tidy found nothing in ${#chosen[@]} sources, as $dir compiles them"
}

cmake --preset lint > /dev/null
tidy_build build-lint
# The fuzzer's and the Windows build's presets compile in batches, whose
# compile commands name the batches: clang-tidy reads their sources from
# folders of its own configured file by file.
cmake --preset fuzz -B build-lint-fuzz -DQUORVEL_UNITY_BUILD=OFF > /dev/null
tidy_build build-lint-fuzz
# emcc of Debian's emscripten finds its acorn only here under the machine's node.
NODE_PATH=/usr/share/nodejs cmake --preset web > /dev/null
# The compile commands name em++, which adds emscripten's target, sysroot and
# definitions itself; clang-tidy is told them.
mapfile -t emscripten_flags < <(NODE_PATH=/usr/share/nodejs em++ --cflags | tr ' ' '\n' | grep .)
tidy_build build-web "${emscripten_flags[@]/#/-extra-arg-before=}"

# The Windows side of the platform layer and the command line, from the
# cross build's commands: clang reads them for mingw-w64's target with the
# C++ library and the headers the cross compiler itself searches (clang
# keeps its own built-in headers).
cmake --preset windows -B build-lint-windows -DQUORVEL_UNITY_BUILD=OFF > /dev/null
windows_flags=(-extra-arg-before=--target=x86_64-w64-mingw32 -extra-arg-before=-nostdinc++)
while IFS= read -r folder; do
  windows_flags+=("-extra-arg=-isystem$folder")
done < <(x86_64-w64-mingw32-g++-posix -E -x c++ -v - < /dev/null 2>&1 |
  sed -n '/^#include <...> search starts here:/,/^End of search list/p' |
  sed -n 's/^ \(\/.*\)$/\1/p' | grep -v -E '/gcc/[^/]+/[^/]+/include(-fixed)?$' || true)
tidy_build build-lint-windows "${windows_flags[@]}"

untidied=()
for source in "${tracked[@]}"; do
  [[ -n "${tidied[$source]:-}" ]] || untidied+=("${source#"$PWD"/}")
done
if ((${#untidied[@]} > 0)); then
  echo "lint: no build compiles these sources, so clang-tidy has not read them:" >&2
  printf '  %s\n' "${untidied[@]}" >&2
  exit 1
fi
echo "lint: clang-tidy found nothing in the ${#tracked[@]} sources and the headers they include"
