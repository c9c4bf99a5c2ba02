#pragma once
// How well one colour reads on another: the contrast ratio of the Web
// Content Accessibility Guidelines, from 1:1 (the same lightness) to 21:1
// (black on white). Text needs 4.5:1, lines and focus marks 3:1.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace testing_support {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicsContrast = 3.0;

// The colour's light as the eye weighs it, from 0 (black) to 1 (white).
inline double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
  const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace testing_support
