#pragma once
// Two doubles computed side by side: the two lanes of one SIMD register
// where the processor has them (SSE2 on x86-64, NEON on ARM64, WebAssembly's
// SIMD), two plain doubles elsewhere. Every operation rounds each lane once,
// exactly as the same operation on a double does, so a bound worked out for
// a double holds for each lane.

#include <cmath>
#include <cstdint>

#include "double_arithmetic.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace quorvel {

// GCC's and clang's vector types: +, −, ×, ÷ lane by lane, a double on
// either side standing for both lanes; a comparison gives a lane mask of
// all ones (true) or zeros.
using DoublePair = double __attribute__((vector_size(16)));
using PairMask = std::int64_t __attribute__((vector_size(16)));

inline DoublePair BothLanes(double x) { return DoublePair{x, x}; }

inline DoublePair Sqrt(DoublePair x) {
#if defined(__SSE2__) && !defined(__clang__)
  return __builtin_ia32_sqrtpd(x);
#elif defined(__wasm_simd128__)
  return reinterpret_cast<DoublePair>(wasm_f64x2_sqrt(reinterpret_cast<v128_t>(x)));
#else
  return DoublePair{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

inline DoublePair Abs(DoublePair x) {
  constexpr std::int64_t kAllButSign = INT64_MAX;
  return reinterpret_cast<DoublePair>(reinterpret_cast<PairMask>(x) & kAllButSign);
}

// The lane of `ifTrue` where the mask is set, of `ifFalse` elsewhere.
inline DoublePair Select(PairMask mask, DoublePair ifTrue, DoublePair ifFalse) {
  return reinterpret_cast<DoublePair>((reinterpret_cast<PairMask>(ifTrue) & mask) |
                                      (reinterpret_cast<PairMask>(ifFalse) & ~mask));
}

// NearestWhole of double_arithmetic.h, lane by lane.
inline DoublePair NearestWhole(DoublePair x) {
  constexpr double kNoFraction = 0x1.8p52;
  return (x + kNoFraction) - kNoFraction;
}

inline double Sqrt(double x) { return std::sqrt(x); }
inline double Abs(double x) { return std::fabs(x); }

}  // namespace quorvel
