#!/usr/bin/env bash
# Writes the seed corpus of fuzz_run into fuzz/corpus/, one file per worked or
# odd run, in the byte layout described in fuzz_case.h. The files are in the
# repository; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")"

# A signed 32-bit value as four little-endian bytes, written as printf escapes.
le32() {
  local v=$(( $1 & 0xFFFFFFFF ))
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(( v & 0xFF )) $(( (v >> 8) & 0xFF )) \
    $(( (v >> 16) & 0xFF )) $(( (v >> 24) & 0xFF ))
}

# name switches race acres lairs houses economic non-mage-people science-mode
seed() {
  local bytes
  bytes="$(printf '\\x%02x\\x%02x' "$2" "$3")$(le32 "$4")$(le32 "$5")$(le32 "$6")$(le32 "$7")$(le32 "$8")"
  printf "$bytes" > "corpus/$1"
  printf '%s' "$9" >> "corpus/$1"
}

readonly PRESET=0x01 NON_MAGE=0x02 LITERAL=0x04 NO_CANALS=0x08 NO_NORAK=0x10
readonly GIN=0 BROUCEK=1 OBR=7

rm -rf corpus && mkdir corpus
seed gin-10000                   0 $GIN     10000 150     0    0          0 ""
seed gin-10000-research          0 $GIN     10000 150     0    0          0 "1"
seed gin-50000-hidden-answer     0 $GIN     50000 150     0    0          0 "-1"
seed broucek-10000               0 $BROUCEK 10000 150     0    0          0 "0"
seed preset-gin-50000            $PRESET $GIN 50000 150 10000 1000        0 ""
seed preset-no-free-acres        $PRESET $GIN 10000   0 10000    0        0 ""
seed preset-obr-without-canals-norak $(( PRESET | NO_CANALS | NO_NORAK )) $OBR 20000 120 3000 500 0 "ne"
seed non-mage-people-huge        $NON_MAGE $GIN 10000 150     0    0 2147483647 ""
seed non-mage-people-most-negative $(( PRESET | NON_MAGE )) $BROUCEK 20000 120 3000 500 -2147483648 "1"
seed literal-count-2000-acres    $LITERAL $GIN 2000 15     0    0          0 ""
# Found by the fuzzer: a preset run of 550,239 acres (the land folded from
# 335,550,574) with non-mage people far below zero once refused each of its
# candidates by throwing, for seconds under the sanitizers. Kept byte for
# byte, research setting of two zero bytes included.
seed preset-negative-non-mage-people-550239-acres $(( PRESET | NON_MAGE | LITERAL | NO_CANALS )) \
  97 335550574 16640 0 0 -1107886080 ""
printf '\x00\x00' >> corpus/preset-negative-non-mage-people-550239-acres
