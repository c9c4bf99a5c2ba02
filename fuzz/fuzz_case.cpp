/*
 * Reads a byte string from front to back into the settings of one optimiser run, and writes such a
 * case out as one line of text. DecodeFuzzCase takes everything from a single ByteReader whose
 * position moves with each read, so the order of the reads is the input layout, and swapping two
 * of them changes what existing inputs mean. Describe works from the decoded values, not the
 * bytes.
 */
#include "fuzz_case.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include "vocabulary/race_names.h"

namespace quorvel::fuzzing {
namespace {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  // The lowest byte comes first: 01 02 00 00 gives 513. An input that ends midway leaves the
  // higher bytes zero.
  std::int32_t Int32() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(bits);
  }

  std::string Rest(std::size_t most) {
    const std::size_t count = at_ < size_ ? std::min(most, size_ - at_) : 0;
    std::string text(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Values inside the bound stay as they are, so seeds read naturally; the
// rest wrap into it with their sign.
std::int32_t Fold(std::int32_t raw, std::int32_t bound) {
  if (raw >= -bound && raw <= bound) return raw;
  // The remainder can still reach the bound itself: with a bound of 1'000'000, a raw 2'000'001
  // gives 1'000'000 and -1'000'005 gives -4.
  return raw % (bound + 1);
}

std::string Escaped(const std::string& text) {
  std::ostringstream out;
  out << '"';
  // Unsigned, so that a byte of 0x80 or above stays positive and c >> 4 is an index from 0 to 15.
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out << c;
    } else {
      static const char* const kHex = "0123456789abcdef";
      out << "\\x" << kHex[c >> 4] << kHex[c & 0xF];
    }
  }
  out << '"';
  return out.str();
}

}  // namespace

FuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size) {
  ByteReader reader(data, size);
  FuzzCase c;
  const std::uint8_t switches = reader.Byte();
  c.Settings.UsePresetBuildings = (switches & 0x01) != 0;
  c.Settings.UseNonMagePeople = (switches & 0x02) != 0;
  const bool literalAskedFor = (switches & 0x04) != 0;
  // A set bit takes the facility away, so a zero byte leaves all four present.
  c.Present.Canals = (switches & 0x08) == 0;
  c.Present.Norak = (switches & 0x10) == 0;
  c.Present.Waterworks = (switches & 0x20) == 0;
  c.Present.Watercourse = (switches & 0x40) == 0;
  c.ChosenRace = static_cast<Race>(reader.Byte() % kRaceCount);
  // Needs the race and the facilities, so both are decoded before it.
  c.Settings.Coefficients = AdjustedRaceCoefficients(c.ChosenRace, c.Present);

  c.Settings.Acres = Fold(reader.Int32(), kAcresBound);
  c.Settings.DragonLairs = reader.Int32();
  c.Settings.PresetHouses = reader.Int32();
  c.Settings.PresetEconomicBuildings = reader.Int32();
  c.Settings.NonMagePeople = reader.Int32();
  c.ScienceModeText = reader.Rest(kScienceModeBytes);
  c.Settings.ScienceMode = ResearchModeFromCode(c.ScienceModeText);

  // Tested on the folded acres: abs then never meets the lowest 32-bit value, whose absolute value
  // does not fit.
  c.CompareWithLiteralCount =
      literalAskedFor && std::abs(c.Settings.Acres) <= kCountingOneByOneAcresBound;
  return c;
}

std::string Describe(const FuzzCase& fuzzCase) {
  const OptimiserSettings& s = fuzzCase.Settings;
  std::ostringstream out;
  out << "race " << kRaceNames[static_cast<std::size_t>(fuzzCase.ChosenRace)].key
      << (fuzzCase.Present.Canals ? "" : ", without kanaly")
      << (fuzzCase.Present.Norak ? "" : ", without norak")
      << (fuzzCase.Present.Waterworks ? "" : ", without vodarna")
      << (fuzzCase.Present.Watercourse ? "" : ", without vodotok") << "; acres " << s.Acres
      << ", lairs " << s.DragonLairs << "; preset buildings "
      << (s.UsePresetBuildings ? "on" : "off") << " (houses " << s.PresetHouses << ", economic "
      << s.PresetEconomicBuildings << "); non-mage people " << (s.UseNonMagePeople ? "on" : "off")
      << " (" << s.NonMagePeople << "); ScienceMode " << Escaped(fuzzCase.ScienceModeText)
      << (fuzzCase.CompareWithLiteralCount ? "; compared with the literal count" : "");
  return out.str();
}

}  // namespace quorvel::fuzzing
