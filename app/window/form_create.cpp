// Prepares the window before it is first shown.

#include "main_window.h"
#include "optimiser/race_coefficients.h"
#include "platform/shared_random.h"
#include "platform/spin_edit.h"

void TForm1::FormCreate(QObject*) {
  // The compact layout.
  SetClientHeight(180);
  SetClientWidth(500);

  // A fresh number of dragon lairs at every start, from 100 to 199.
  platform::Randomize();
  SpinEdit2->SetValue(platform::Random(100) + 100);

  // The "Gin" row of the race table, which describes a gub with all four
  // facilities: the state the race buttons and facility boxes start in.
  SetRaceCoefficients(quorvel::RaceTableRow(quorvel::Race::Gin));

  // The presets take part only once their switches are ticked.
  SetPresetGroupEnabled(GroupBox3, {SpinEdit5}, false);
  SetPresetGroupEnabled(GroupBox2, {SpinEdit3, SpinEdit4}, false);
}
