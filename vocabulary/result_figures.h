#pragma once
// The figures of the result panel as the player reads them: the land in
// thousands, the power-to-land ratio text, and the two figures the hidden
// research answer alters. Shared by the window and the command line.

#include <cstdint>
#include <string>
#include <string_view>

#include "arithmetic/extended_arithmetic.h"
#include "optimiser/research_mode.h"

namespace quorvel {

// Acres * 0.001 in extended precision, rounded half to even: the ordinary
// nearest thousand, except that sizes ending in exactly 500 mostly go down.
std::int32_t ThousandsOfAcres(std::int32_t acres);

// power / acres written in general number format with at most 15 significant
// digits and the given decimal separator, then cut (not rounded) to its first
// 6 characters; a ratio below a ten-thousandth keeps its exponent after the
// cut digits ("3,3333E-5").
std::string RatioText(std::int32_t power, std::int32_t acres, std::string_view decimalSeparator);

// Ley lines and labs as shown: the hidden answer shows the ley lines less
// one and a half labs and two and a half times the labs.
std::int32_t ShownLeyLines(std::int32_t leyLines, std::int32_t labs, ResearchMode scienceMode);
std::int32_t ShownLabs(std::int32_t labs, ResearchMode scienceMode);

}  // namespace quorvel
