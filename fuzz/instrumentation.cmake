# Flags of a fuzzing build, included by the top-level CMakeLists before any
# library is defined: libFuzzer steers by the coverage of the optimiser as well
# as of the harness, and every library the harness links must carry the same
# sanitizers. A fuzzing build is a build directory of its own (build-fuzz).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR
    "QUORVEL_WITH_FUZZ needs clang for libFuzzer: configure a build directory of its own "
    "with CC=clang CXX=clang++ (scripts/fuzz.sh does)")
endif()

# float-divide-by-zero on top of UBSan's default set: the optimiser promises
# that no division by zero slips through as a silent infinity.
set(QUORVEL_FUZZ_SANITIZERS address,undefined,float-divide-by-zero)
# No use-after-return checks: with them clang 14 keeps a base pointer in the
# searches' frames and does not reset the stack pointer where a caught
# ArithmeticError lands, so a preset run that refuses a million candidates
# overflows the stack under AddressSanitizer alone (a native build, or GCC's
# AddressSanitizer, runs it to the end).
add_compile_options(-fsanitize=fuzzer-no-link,${QUORVEL_FUZZ_SANITIZERS}
                    -fsanitize-address-use-after-return=never
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=${QUORVEL_FUZZ_SANITIZERS})
