#pragma once
// The decimals the optimiser writes that have no exact binary value, each as
// the extended value nearest to it (ties to even), given by its exact 64-bit
// significand and binary exponent: the same bits whichever type Extended is,
// where a decimal literal would be rounded to the compiler's own long double.
// Decimals with an exact binary value (0.25, 3.5, 6.25, ...) are written as
// Extended(3.5) where they are used.

#include "extended_arithmetic.h"

namespace quorvel::nearest {

// The evaluation model's.
inline constexpr Extended k0_15 = ExactExtended(0x999999999999999A, -66);      // 0.15
inline constexpr Extended k0_01 = ExactExtended(0xA3D70A3D70A3D70A, -70);      // 0.01
inline constexpr Extended k0_1 = ExactExtended(0xCCCCCCCCCCCCCCCD, -67);       // 0.1
inline constexpr Extended k0_08 = ExactExtended(0xA3D70A3D70A3D70A, -67);      // 0.08
inline constexpr Extended k1_49 = ExactExtended(0xBEB851EB851EB852, -63);      // 1.49
inline constexpr Extended kOneThird = ExactExtended(0xAAAAAAAAAAAAAAAB, -65);  // 1 / 3

// The land in thousands.
inline constexpr Extended k0_001 = ExactExtended(0x83126E978D4FDF3B, -73);  // 0.001

// The search with preset houses.
inline constexpr Extended k0_215109275511960075722 =  // 1 / 4.6488
    ExactExtended(0xDC459B1D8F7C3076, -66);
inline constexpr Extended k0_0248 = ExactExtended(0xCB295E9E1B089A02, -69);  // 0.0248
inline constexpr Extended k29_7 = ExactExtended(0xED9999999999999A, -59);    // 29.7
inline constexpr Extended k1_44927536231884057974 =                          // 1 / 0.69
    ExactExtended(0xB981DAE6076B981E, -63);

// The coarse-to-fine search's step, start and window fractions.
inline constexpr Extended k0_05 = ExactExtended(0xCCCCCCCCCCCCCCCD, -68);  // 0.05
inline constexpr Extended k0_2 = ExactExtended(0xCCCCCCCCCCCCCCCD, -66);   // 0.2
inline constexpr Extended k0_3 = ExactExtended(0x999999999999999A, -65);   // 0.3
inline constexpr Extended k0_35 = ExactExtended(0xB333333333333333, -65);  // 0.35

// The race table, before each value is held as a 48-bit real.
inline constexpr Extended k0_7 = ExactExtended(0xB333333333333333, -64);   // 0.7
inline constexpr Extended k0_8 = ExactExtended(0xCCCCCCCCCCCCCCCD, -64);   // 0.8
inline constexpr Extended k0_85 = ExactExtended(0xD99999999999999A, -64);  // 0.85
inline constexpr Extended k0_9 = ExactExtended(0xE666666666666666, -64);   // 0.9
inline constexpr Extended k1_1 = ExactExtended(0x8CCCCCCCCCCCCCCD, -63);   // 1.1
inline constexpr Extended k1_15 = ExactExtended(0x9333333333333333, -63);  // 1.15
inline constexpr Extended k1_2 = ExactExtended(0x999999999999999A, -63);   // 1.2

}  // namespace quorvel::nearest
