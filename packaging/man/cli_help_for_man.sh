#!/usr/bin/env bash
# quorvel-magic-cli as help2man reads it: QUORVEL_CLI with the arguments
# help2man gives (--help, --version), its help's "Exit status:" heading
# marked as a section of help2man's own (*Exit status*). help2man knows no
# such heading and would leave the codes in OPTIONS; so marked, they make the
# man page's EXIT STATUS section, each code with the meaning --help gives it.
set -euo pipefail
"${QUORVEL_CLI:?the command line program to document}" "$@" |
  sed 's/^Exit status:$/*Exit status*/'
