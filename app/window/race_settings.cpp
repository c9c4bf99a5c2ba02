// The race buttons and facility boxes: each click rebuilds the coefficients
// from the controls as they now stand.

#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "main_window.h"
#include "optimiser/race_coefficients.h"

std::array<QRadioButton*, 9> TForm1::RaceButtons() const {
  return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
          RadioButton6, RadioButton7, RadioButton8, RadioButton9};
}

void TForm1::UpdateRaceCoefficients() {
  const std::array<QRadioButton*, 9> races = RaceButtons();
  // The buttons stand in the order of the race table; one is always selected.
  std::size_t selected = 0;
  while (selected + 1 < races.size() && !races[selected]->isChecked()) ++selected;

  quorvel::Facilities facilities;
  facilities.Canals = CheckBox2->isChecked();
  facilities.Norak = CheckBox3->isChecked();
  facilities.Waterworks = CheckBox4->isChecked();
  facilities.Watercourse = CheckBox5->isChecked();
  SetRaceCoefficients(
      quorvel::AdjustedRaceCoefficients(static_cast<quorvel::Race>(selected), facilities));
}

void TForm1::RadioButton1Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton2Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton3Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton4Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton5Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton6Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton7Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton8Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::RadioButton9Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::CheckBox2Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::CheckBox3Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::CheckBox4Click(QObject*) { UpdateRaceCoefficients(); }
void TForm1::CheckBox5Click(QObject*) { UpdateRaceCoefficients(); }
