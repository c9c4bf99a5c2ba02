// The heading, the notice, the land and lair inputs, the two buttons and the
// footer: what every layout shows.

#include <QPushButton>

#include "control_builders.h"
#include "main_window.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "vocabulary/page_captions.h"
#include "vocabulary_text.h"

using layout::PlaceButton;
using layout::PlaceLabel;
using layout::PlaceNote;
using vocabulary_text::Default;
using vocabulary_text::Largest;
using vocabulary_text::SettingCaption;
using vocabulary_text::Smallest;

void TForm1::BuildTopArea() {
  QWidget* form = ClientArea();

  Label11 = PlaceLabel(form, 52, 8, vocabulary_text::Text(quorvel::words::kTitle));
  Label11->setFont(platform::WindowFont(21, true));

  BitBtn1 = PlaceButton(form, 8, 150, 120, QStringLiteral("Optimalizuj"));
  BitBtn1->setFont(platform::WindowFont(13));

  Label12 = PlaceNote(
      form, 8, 32,
      QStringLiteral(
          "Z duvodu , aby byl program funkční v rozumných časových relacích ( to jest , aby byl "));
  Label13 = PlaceNote(
      form, 8, 48,
      QStringLiteral(
          "výpočet hotov dokonce války :o) ) byly vyřazeny nesmyslné ( to znamená příliš malé ,"));
  Label14 = PlaceNote(
      form, 8, 64,
      QStringLiteral(
          "nebo příliš velké ) hodnoty . Proto výpočty fungují jenom pro guby s rozlohou 10k až "));
  Label15 = PlaceNote(form, 8, 80,
                      QStringLiteral("500k . Doba výpočtu závisí na rychlosti procesoru a "
                                     "velikosti gubu ( až čtvrtou mocni -"));
  Label16 = PlaceNote(
      form, 8, 96,
      QStringLiteral(
          "nou ( !!! ) , takže 100k gub se nepočíta 2x tolik co 50k , ale mnohem mnohem dýl ) ."));

  // The land and the lairs with their captions, limits and stored values
  // from the settings table.
  Label17 = PlaceLabel(form, 8, 120, SettingCaption("acres"));
  SpinEdit1 = layout::PlaceSpinEdit(form, 112, 117, 88, Smallest("acres"), Largest("acres"),
                                    Default("acres"));
  Label18 = PlaceLabel(form, 208, 120, SettingCaption("lairs"));
  SpinEdit2 = layout::PlaceSpinEdit(form, 428, 117, 64, Smallest("lairs"), Largest("lairs"),
                                    Default("lairs"));

  BitBtn2 = PlaceButton(form, 128, 150, 120, QStringLiteral("Další nastavení"));

  // The footer reads as one line: the rights notice, the makers' name, a stop.
  Label19 = PlaceLabel(form, 251, 160, QStringLiteral("© Všechna práva má "));
  Label43 = PlaceLabel(form, 386, 160, QStringLiteral("Quorvel valley"));
  Label44 = PlaceLabel(form, 483, 160, QStringLiteral("."));
}
