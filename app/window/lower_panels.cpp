// The three panels that share the lower area: results, progress, and the
// notice that "Další nastavení" may show.

#include <QCheckBox>
#include <algorithm>

#include "control_builders.h"
#include "main_window.h"
#include "platform/control_colours.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/system_colours.h"
#include "vocabulary/page_captions.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary_text.h"

using layout::PlaceLabel;
using layout::PlaceNote;
using vocabulary_text::FigureCaption;
using vocabulary_text::Text;
namespace words = quorvel::words;
using quorvel::ResultRow;

namespace {

// The heading of the result panel: "Takže ideální nastavení Tvýho ", the land
// in thousands, "k gubíku pro nejvěčí magickou sílu :".
constexpr int kLandInThousandsLeft = 216;
constexpr int kHeadingRestLeft = 232;

platform::TPanel* PlaceHiddenPanel(QWidget* parent) {
  auto* panel = new platform::TPanel(parent);
  // The results, the running text and the notice are in the window's white.
  platform::SetColor(panel, layout::DarkFace());
  panel->setGeometry(8, 180, 484, 301);
  panel->hide();
  return panel;
}

}  // namespace

void TForm1::BuildResultPanel() {
  Panel1 = PlaceHiddenPanel(ClientArea());
  QWidget* panel = Panel1;

  // The captions and sentences from the vocabulary, the command line's and
  // the web page's words too; the blanks some end with are the stored
  // layout's. The value labels hold placeholders until the first result
  // replaces them.
  Label20 = PlaceLabel(panel, 8, 8, QStringLiteral("Cus lamus :o)"));
  Label21 = PlaceLabel(panel, 8, 24, Text(words::kHeadingBeforeLand));
  Label22 = PlaceLabel(panel, kLandInThousandsLeft, 24, QStringLiteral("50"));
  Label23 = PlaceLabel(panel, kHeadingRestLeft, 24, Text(words::kHeadingAfterLand));
  Label24 = PlaceLabel(panel, 8, 40, FigureCaption(&ResultRow::Mages));
  Label2 = PlaceLabel(panel, 72, 40, QStringLiteral("Mágové ."));
  Label25 = PlaceLabel(panel, 8, 56, FigureCaption(&ResultRow::Scientists) + " ");
  Label3 = PlaceLabel(panel, 56, 56, QStringLiteral("Vědci ."));
  Label26 = PlaceLabel(panel, 8, 72, FigureCaption(&ResultRow::LeyLines));
  Label4 = PlaceLabel(panel, 72, 72, QStringLiteral("Čáry ."));
  CheckBox1 = layout::PlaceCheckBox(
      panel, 160, 80, 305, QStringLiteral("( zaškrtni , pokud válčíš s Quorvel valley )"), false);
  Label27 = PlaceLabel(panel, 8, 88, FigureCaption(&ResultRow::Universities));
  Label5 = PlaceLabel(panel, 88, 88, QStringLiteral("Uni ."));
  Label28 = PlaceLabel(panel, 8, 104, FigureCaption(&ResultRow::Houses));
  Label7 = PlaceLabel(panel, 66, 104, QStringLiteral("Domy ."));
  Label49 =
      PlaceNote(panel, 128, 104,
                QStringLiteral("Pokud je počet domků předem zadán , výpočty nejsou přesné ."));
  Label30 = PlaceLabel(panel, 8, 120, FigureCaption(&ResultRow::Libraries) + " ");
  Label6 = PlaceLabel(panel, 83, 120, QStringLiteral("Knihovny ."));
  Label29 = PlaceLabel(panel, 8, 136, FigureCaption(&ResultRow::Towers) + " ");
  Label8 = PlaceLabel(panel, 112, 136, QStringLiteral("Věže ."));
  Label41 = PlaceNote(panel, 160, 136,
                      QStringLiteral("Věží a Laboratoří může program spočítat o jednu méně , "));
  Label31 = PlaceLabel(panel, 8, 152, FigureCaption(&ResultRow::Labs));
  Label9 = PlaceLabel(panel, 88, 152, QStringLiteral(" Laborky ."));
  Label42 = PlaceNote(panel, 160, 152,
                      QStringLiteral("než je skutečně potřeba , díky chybě při zaokrouhlování ."));
  Label32 = PlaceLabel(panel, 8, 168, FigureCaption(&ResultRow::FixedBuildings));
  Label10 = PlaceLabel(panel, 112, 168, QStringLiteral("Doupata ."));
  Label33 = PlaceLabel(panel, 8, 184, Text(words::kPowerSentenceStart));
  Label34 = PlaceLabel(panel, 8, 200, Text(words::kBeforePower));
  Label1 = PlaceLabel(panel, 40, 200, QStringLiteral("Síla mágu ."));
  Label35 = PlaceLabel(panel, 120, 200, Text(words::kBeforeRatio));
  Label36 = PlaceLabel(panel, 368, 200, QStringLiteral("1:39.378 ."));
  Label37 = PlaceLabel(
      panel, 8, 216,
      QStringLiteral("Aby vycházela věda , musí bejt v gubu už před začátkem všech operací "));
  Label38 = PlaceLabel(
      panel, 8, 232,
      QStringLiteral("plne vynalezeno u odpovídajících profesí . Pak při spočtenym počtu vědcu"));
  Label39 = PlaceLabel(
      panel, 8, 248,
      QStringLiteral("nebude klesat vynalezenost žádný profese , která bude mít aspon 16% ."));
  Label40 = PlaceLabel(panel, 256, 280, QStringLiteral("Přeju hodně štěstí ve válce , Vrok ."));
}

void TForm1::PlaceHeadingAfterLand() {
  // The stored place leaves room for two digits; from 100,000 acres on the
  // land takes three, and the rest of the heading moves right with its end
  // instead of being written over.
  constexpr qsizetype kStoredDigits = 2;
  const int landEnd = Label22->x() + Label22->width();
  const bool wider = Label22->Caption().size() > kStoredDigits;
  Label23->move(wider ? std::max(kHeadingRestLeft, landEnd) : kHeadingRestLeft, Label23->y());
}

void TForm1::BuildProgressPanel() {
  Panel2 = PlaceHiddenPanel(ClientArea());
  Label48 = PlaceLabel(Panel2, 8, 8, Text(words::kRunningText));
  Gauge1 = new platform::TGauge(Panel2);
  Gauge1->setGeometry(114, 32, 256, 256);
  Gauge1->SetColor(platform::clBlue());
  Gauge1->SetBackColor(platform::clBlue());
  Gauge1->SetForeColor(platform::clWhite());
}

void TForm1::BuildNoticePanel() {
  Panel3 = PlaceHiddenPanel(ClientArea());
  Panel3->SetCaption(QStringLiteral("Zákaz používat program ve válce proti Vrokovi :o))))"));
}

void TForm1::StackLowerPanels() {
  // Where two are in view at once, the later covers the earlier.
  Panel1->raise();
  Panel2->raise();
  Panel3->raise();
}
