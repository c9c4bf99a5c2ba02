// "Věda": asks whether the gub must produce research points.

#include <array>
#include <string>

#include "main_window.h"
#include "platform/dialogs.h"
#include "unit1_settings.h"

namespace {

bool IsOneOf(const std::string& answer, const std::array<const char*, 3>& forms) {
  for (const char* form : forms) {
    if (answer == form) return true;
  }
  return false;
}

// The answer as ScienceMode holds it. The internal codes typed in directly
// count for nothing, so only the words can set them; comparisons are exact.
std::string ScienceModeFor(std::string answer) {
  if (IsOneOf(answer, {"0", "1", "-1"})) answer.clear();
  if (IsOneOf(answer, {"ano", "Ano", "ANO"})) answer = "1";
  if (IsOneOf(answer, {"ne", "Ne", "NE"})) answer = "0";
  if (IsOneOf(answer, {"Vrok", "vrok", "VROK"})) answer = "-1";
  return answer;
}

}  // namespace

void TForm1::BitBtn3Click(QObject*) {
  const QString answer =
      platform::InputBox(QStringLiteral("Věda"),
                         QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"),
                         QStringLiteral("ne"));
  // Set before the messages, which wait for the player while a run may read it.
  SetScienceMode(ScienceModeFor(answer.toStdString()));

  if (Unit1::ScienceMode != "0" && Unit1::ScienceMode != "1") {
    platform::ShowMessage(QStringLiteral("Chybné zadání , zadej znova !"));
  }
  if (Unit1::ScienceMode == "-1") {
    platform::ShowMessage(QStringLiteral("T.O.R.V.I.N.A.K. - The Ghost of Machine ."));
  }
}
