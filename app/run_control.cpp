// "Optimalizuj": the run layout, a greeting, and a run on its own thread;
// then what the run hands back: the gauge's percent and the best mix.

#include <QPushButton>
#include <QString>

#include "greeting_texts.h"
#include "main_window.h"
#include "optimiser/result_figures.h"
#include "optimiser/tvlakno.h"
#include "platform/decimal_separator.h"
#include "platform/gauge.h"
#include "platform/hand_off_queue.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/shared_random.h"
#include "unit1_settings.h"

namespace {

constexpr int kRunClientHeight = 500;

QString Number(std::int32_t value) { return QString::number(value); }

}  // namespace

void TForm1::BitBtn1Click(QObject*) {
  Panel2->show();
  Panel1->hide();
  Panel3->hide();
  SetClientHeight(kRunClientHeight);
  MoveFooterToBottom();
  WidenButtons();

  platform::Randomize();
  Label20->SetCaption(QString::fromUtf8(GreetingTexts[platform::Random(static_cast<std::int32_t>(GreetingTexts.size()))]));

  // The run may hand its result over only on this thread, which is busy here
  // until the run is marked to free itself: the mark is in place in time.
  PublishSettings();
  quorvel::JobHandOffs handOffs{[this](std::int32_t percent) { ShowRunProgress(percent); },
                                [this](const quorvel::RunOutcome& outcome) {
                                  ShowRunResult(outcome);
                                }};
  Worker = platform::TThread::CreateRunning<quorvel::tVlakno>(RunSettings, handOffs,
                                                              *RunHandOffs, RunScientistsCount);
  Worker->SetPriority(platform::TThreadPriority::tpLowest);
  Worker->SetFreeOnTerminate(true);
}

void TForm1::ShowRunProgress(std::int32_t percent) { Gauge1->SetProgress(percent); }

void TForm1::ShowRunResult(const quorvel::RunOutcome& outcome) {
  const quorvel::OptimiserResult& r = outcome.Result;
  const std::string& mode = Unit1::ScienceMode;  // as it is now, not as the run began
  Label1->SetCaption(Number(r.BestPower) + QStringLiteral(" ."));
  Label2->SetCaption(Number(r.BestMages));
  Label3->SetCaption(Number(r.BestScientists));
  Label4->SetCaption(Number(quorvel::ShownLeyLines(outcome.LeyLines(), r.BestLabs, mode)));
  Label5->SetCaption(Number(outcome.Universities()));
  Label6->SetCaption(Number(outcome.Libraries()));
  Label7->SetCaption(Number(r.BestHouses));
  Label8->SetCaption(Number(r.BestTowers));
  Label9->SetCaption(Number(quorvel::ShownLabs(r.BestLabs, mode)));
  Label10->SetCaption(Number(r.BestFixedBuildings));
  Label22->SetCaption(Number(quorvel::ThousandsOfAcres(outcome.Acres)));
  Label36->SetCaption(
      QStringLiteral("1:") +
      QString::fromStdString(
          quorvel::RatioText(r.BestPower, outcome.Acres, platform::DecimalSeparator())) +
      QStringLiteral(" ."));
  Panel2->hide();
  Panel1->show();
  Panel3->hide();
}
