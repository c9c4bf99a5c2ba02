// "Věda": asks whether the gub must produce research points.

#include <array>
#include <string>

#include "main_window.h"
#include "platform/dialogs.h"
#include "vocabulary_text.h"

namespace {

bool IsOneOf(const QString& answer, const std::array<const char*, 3>& forms) {
  for (const char* form : forms) {
    if (answer == QString::fromUtf8(form)) return true;
  }
  return false;
}

// The answer as a research mode. Only the words set one: the internal codes
// typed in directly count for nothing. Comparisons are exact.
quorvel::ResearchMode ResearchModeFor(const QString& answer) {
  if (IsOneOf(answer, {"ano", "Ano", "ANO"})) return quorvel::ResearchMode::ProducePoints;
  if (IsOneOf(answer, {"ne", "Ne", "NE"})) return quorvel::ResearchMode::NoPoints;
  if (IsOneOf(answer, {"Vrok", "vrok", "VROK"})) return quorvel::ResearchMode::HiddenAnswer;
  return quorvel::ResearchMode::Other;
}

}  // namespace

void TForm1::BitBtn3Click(QObject*) {
  const QString answer = platform::InputBox(
      vocabulary_text::SettingCaption("research"),
      QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"), QStringLiteral("ne"));
  // Set before the messages, which wait for the player while a run may read it.
  SetScienceMode(ResearchModeFor(answer));

  if (scienceMode_ != quorvel::ResearchMode::NoPoints &&
      scienceMode_ != quorvel::ResearchMode::ProducePoints) {
    platform::ShowMessage(QStringLiteral("Chybné zadání , zadej znova !"));
  }
  if (scienceMode_ == quorvel::ResearchMode::HiddenAnswer) {
    platform::ShowMessage(QStringLiteral("T.O.R.V.I.N.A.K. - The Ghost of Machine ."));
  }
}
