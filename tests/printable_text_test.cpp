// Typed text as a message shows it: on one line, never steering the
// terminal it is shown on.

#include <gtest/gtest.h>

#include <string>

#include "row_names.h"
#include "vocabulary/printable_text.h"

namespace quorvel {
namespace {

// The shown text includes the surrounding quotes that Quoted adds.
struct ShownText {
  const char* name;
  std::string typed;
  std::string shown;
};

QUORVEL_PRINT_ROWS_BY_NAME(ShownText)

class PrintableText : public testing::TestWithParam<ShownText> {};

TEST_P(PrintableText, ShowsTypedTextOnOneLineWithoutTerminalControls) {
  EXPECT_EQ(Quoted(GetParam().typed), GetParam().shown);
}

// Some literals are split because a hex escape takes in every hex digit after it: "\xff" followed
// directly by b would read as one larger number. A valid control character is shown by its code
// point, so the bytes c2 9b become \x9b, while bytes that form no valid UTF-8 are shown one by
// one. Doubling the backslash keeps a typed backslash and n apart from a real newline. The long
// text keeps 60 of its 100 letters, then three dots inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Typed, PrintableText,
    testing::Values(ShownText{"Plain", "50000", "'50000'"},
                    ShownText{"CzechLettersStay", "Brouček", "'Brouček'"},
                    ShownText{"Newline", "1\n2", "'1\\n2'"},
                    ShownText{"CarriageReturnAndTab", "a\rb\tc", "'a\\rb\\tc'"},
                    ShownText{"EscapeSequence", "\x1b[31mred", "'\\x1b[31mred'"},
                    ShownText{"Delete", "a\x7f", "'a\\x7f'"},
                    ShownText{"BackslashIsDoubled", "a\\n", "'a\\\\n'"},
                    ShownText{"C1ControlSequenceIntroducer",
                              "a\xc2\x9b"
                              "2J",
                              "'a\\x9b2J'"},
                    ShownText{"RightToLeftOverride", "abc\xe2\x80\xae", "'abc\\u202e'"},
                    ShownText{"LineSeparator",
                              "a\xe2\x80\xa8"
                              "b",
                              "'a\\u2028b'"},
                    ShownText{"InvalidUtf8Byte",
                              "a\xff"
                              "b",
                              "'a\\xffb'"},
                    ShownText{"TruncatedUtf8", "a\xc4", "'a\\xc4'"},
                    ShownText{"OverlongUtf8", "\xc0\xaf", "'\\xc0\\xaf'"},
                    ShownText{"LongTextIsCut", std::string(100, 'x'),
                              "'" + std::string(60, 'x') + "...'"}),
    ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
