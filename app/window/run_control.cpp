// "Optimalizuj": the run layout, a greeting, and a run on its own thread;
// then what the run hands back: the gauge's percent and the best mix.

#include <QPushButton>
#include <QString>
#include <system_error>
#include <utility>

#include "greeting_texts.h"
#include "main_window.h"
#include "platform/decimal_separator.h"
#include "platform/dialogs.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/shared_random.h"
#include "platform/spin_edit.h"
#include "settings/option_form.h"
#include "vocabulary/result_figures.h"
#include "vocabulary/run_failure.h"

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
  Label20->SetCaption(QString::fromUtf8(
      GreetingTexts[platform::Random(static_cast<std::int32_t>(GreetingTexts.size()))]));

  // The run starts at once and belongs to this window; the window never
  // waits for it. A run can end only through a hand-off on this thread,
  // which is busy here until the run is set up: nothing can overtake it.
  // What the fields show is what the run computes with, also in a field that
  // still has the focus.
  for (platform::TSpinEdit* field : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5}) {
    field->ShowValueInUse();
  }
  PublishSettings();
  // The result's copy names the settings the run starts with.
  std::string settingsLine = quorvel::settings::SettingsLine(GubSettingsNow());
  quorvel::JobHandOffs handOffs{
      [this](std::int32_t percent) { ShowRunProgress(percent); },
      [this, settingsLine = std::move(settingsLine)](const quorvel::RunOutcome& outcome) {
        ShowRunResult(outcome);
        KeepResultForCopy(settingsLine, outcome);
      },
      [this](const std::string& reason) { ShowRunFailure(reason); }};
  std::shared_ptr<quorvel::tVlakno> run;
  try {
    run = Runs.Start(RunSettings, std::move(handOffs), RunEvaluation);
  } catch (const std::system_error& e) {
    ShowRunFailure(e.what());
    return;
  }
  run->SetPriority(platform::TThreadPriority::tpLowest);
}

void TForm1::ShowRunProgress(std::int32_t percent) { Gauge1->SetProgress(percent); }

void TForm1::ShowRunResult(const quorvel::RunOutcome& outcome) {
  const quorvel::OptimiserResult& r = outcome.Result;
  const quorvel::ResearchMode mode = scienceMode_;  // as it is now, not as the run began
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
  PlaceHeadingAfterLand();
  Label36->SetCaption(QStringLiteral("1:") +
                      QString::fromStdString(quorvel::RatioText(r.BestPower, outcome.Acres,
                                                                platform::DecimalSeparator())) +
                      QStringLiteral(" ."));
  Panel2->hide();
  Panel1->show();
  Panel3->hide();
}

void TForm1::ShowRunFailure(const std::string& reason) {
  Panel2->hide();
  Panel1->show();
  Panel3->hide();
  platform::ShowMessageLater(this, QString::fromStdString(quorvel::RunFailureText(reason)));
}
