// The race buttons and facility boxes: each click rebuilds the coefficients
// from the controls as they now stand (read by GubSettingsNow, kept by
// SetRaceCoefficients).

#include "main_window.h"
#include "optimiser/race_coefficients.h"

// Works from the whole race and facility choice, not from the last coefficients, so the order of
// clicks does not matter and clearing a box needs no undo step.
void TForm1::UpdateRaceCoefficients() {
  const quorvel::GubSettings chosen = GubSettingsNow();
  SetRaceCoefficients(quorvel::AdjustedRaceCoefficients(chosen.Race, chosen.Facilities));
}

// No handler passes on which control was clicked, since the rebuild reads them all.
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
