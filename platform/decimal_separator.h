#pragma once
// The decimal separator of the user's locale, for the numbers the window
// writes. Read once at start and again whenever the system announces a change
// of its regional settings, never on every use. Plain C++: the command line
// reads the same separator the same way.

#include <functional>
#include <string>

namespace platform {

// The separator the user's locale gives numbers now, as UTF-8: on Linux the
// environment's LC_ALL, LC_NUMERIC or LANG, in that order; on Windows the
// user's regional settings (GetLocaleInfoEx). A full stop when the locale
// gives none or the system does not have the locale named.
std::string LocaleDecimalSeparator();

// The separator as last read (UTF-8); a full stop until the first read.
const std::string& DecimalSeparator();

// Reads the separator again from its source.
void RefreshDecimalSeparator();

// Where the separator comes from: the user's locale unless replaced (a test
// stands in a locale of its own). An empty source restores the locale's.
// Returns the source that was in place. Does not read the new one: call
// RefreshDecimalSeparator.
using DecimalSeparatorSource = std::function<std::string()>;
DecimalSeparatorSource SetDecimalSeparatorSource(DecimalSeparatorSource source);

}  // namespace platform
