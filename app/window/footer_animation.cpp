// Ten times a second the makers' name takes a new colour.

#include "footer_colours.h"
#include "main_window.h"
#include "platform/label.h"
#include "platform/shared_random.h"

void TForm1::Timer1Timer(QObject*) {
  // A fresh seed every tick: the colour depends on the moment alone.
  platform::Randomize();
  QColor colour;
  if (platform::Random(2) == 1) {
    colour = footer::NamedColour(platform::Random(6));
  } else {
    const int a = platform::Random(256);
    const int c = platform::Random(255);
    colour = footer::BlendedColour(a, c);
  }
  Label43->SetFontColor(colour);
}
