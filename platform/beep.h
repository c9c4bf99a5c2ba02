#pragma once
// The short system sound with which a control refuses a key or a click.
// Counted, so that a refusal can be seen where no one can hear it.

namespace platform {

void Beep();

// How many beeps the program has made so far.
int BeepCount();

}  // namespace platform
