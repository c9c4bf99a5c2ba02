#pragma once
// The program's one window: every control of its layout, the handlers bound
// to them, and the settings they hold. The names follow the form designer
// the window was first drawn in (controls by kind and number, handlers by
// control and event); see docs/architecture.md, "The window's road".
//
// The road of one run: BitBtn1Click (run_control.cpp) starts a tVlakno
// (job/tvlakno.cpp, "vlákno" is Czech for thread) owned by Runs; the run calls
// quorvel::Optimise, which makes one of the two searches; the searches score
// candidates with the evaluation model; a changed whole percent comes back
// through ShowProgress to Gauge1, and the best mix through ShowResult to the
// labels of the result panel Panel1:
//
//   Label20  the greeting drawn when the run started
//   Label22  the land in thousands of acres
//   Label2   mages                Label3   scientists
//   Label4   ley lines            Label5   universities     Label6  libraries
//   Label7   houses               Label8   magic towers     Label9  laboratories
//   Label10  dragon lairs (with the preset economic buildings when used)
//   Label1   magic power, then " ."
//   Label36  "1:", the power-to-land ratio cut to 6 characters, " ."
//
// Label4 and Label9 show altered figures for the hidden research answer.

#include <QObject>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "optimiser/evaluation_method.h"
#include "optimiser/gub_settings.h"
#include "optimiser/locked_optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/race_coefficients.h"
#include "optimiser/research_mode.h"
#include "platform/form.h"
#include "window_runs.h"

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class TGauge;
class TGroupBox;
class TLabel;
class TPanel;
class TSpinEdit;
}  // namespace platform

class TForm1 : public platform::TForm {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  // The controls, in the order the window declares them. The window owns them.
  platform::TLabel* Label11;
  QPushButton* BitBtn1;
  platform::TLabel* Label12;
  platform::TLabel* Label13;
  platform::TLabel* Label14;
  platform::TLabel* Label15;
  platform::TLabel* Label16;
  platform::TLabel* Label17;
  platform::TSpinEdit* SpinEdit1;
  platform::TLabel* Label18;
  platform::TSpinEdit* SpinEdit2;
  platform::TPanel* Panel1;
  platform::TLabel* Label1;
  platform::TLabel* Label2;
  platform::TLabel* Label3;
  platform::TLabel* Label4;
  platform::TLabel* Label5;
  platform::TLabel* Label6;
  platform::TLabel* Label7;
  platform::TLabel* Label8;
  platform::TLabel* Label9;
  platform::TLabel* Label10;
  platform::TLabel* Label19;
  platform::TLabel* Label20;
  platform::TLabel* Label21;
  platform::TLabel* Label22;
  platform::TLabel* Label23;
  platform::TLabel* Label24;
  platform::TLabel* Label25;
  platform::TLabel* Label26;
  platform::TLabel* Label27;
  platform::TLabel* Label28;
  platform::TLabel* Label29;
  platform::TLabel* Label30;
  platform::TLabel* Label31;
  platform::TLabel* Label32;
  platform::TLabel* Label33;
  platform::TLabel* Label34;
  platform::TLabel* Label35;
  platform::TLabel* Label36;
  platform::TLabel* Label37;
  platform::TLabel* Label38;
  platform::TLabel* Label39;
  platform::TLabel* Label40;
  QCheckBox* CheckBox1;
  platform::TLabel* Label41;
  platform::TLabel* Label42;
  QTimer* Timer1;
  platform::TLabel* Label43;
  platform::TLabel* Label44;
  QPushButton* BitBtn3;
  platform::TGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QPushButton* BitBtn2;
  QCheckBox* CheckBox6;
  platform::TGroupBox* GroupBox2;
  platform::TLabel* Label45;
  platform::TSpinEdit* SpinEdit3;
  platform::TLabel* Label46;
  platform::TSpinEdit* SpinEdit4;
  QCheckBox* CheckBox7;
  platform::TGroupBox* GroupBox3;
  platform::TLabel* Label47;
  platform::TSpinEdit* SpinEdit5;
  platform::TPanel* Panel2;
  platform::TGauge* Gauge1;
  platform::TLabel* Label48;
  platform::TLabel* Label49;
  platform::TPanel* Panel3;

  // The handlers, each given the control that raised its event.
  void BitBtn1Click(QObject* Sender);
  void FormCreate(QObject* Sender);
  void CheckBox1Click(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  void BitBtn2Click(QObject* Sender);
  void BitBtn3Click(QObject* Sender);
  void RadioButton1Click(QObject* Sender);
  void RadioButton2Click(QObject* Sender);
  void RadioButton3Click(QObject* Sender);
  void RadioButton4Click(QObject* Sender);
  void RadioButton5Click(QObject* Sender);
  void RadioButton6Click(QObject* Sender);
  void RadioButton7Click(QObject* Sender);
  void RadioButton8Click(QObject* Sender);
  void RadioButton9Click(QObject* Sender);
  void CheckBox2Click(QObject* Sender);
  void CheckBox3Click(QObject* Sender);
  void CheckBox4Click(QObject* Sender);
  void CheckBox5Click(QObject* Sender);
  void CheckBox7Click(QObject* Sender);
  void CheckBox6Click(QObject* Sender);

  // What a run hands over, run on the main thread while the run waits.
  void ShowRunProgress(std::int32_t percent);
  void ShowRunResult(const quorvel::RunOutcome& outcome);
  // A run that failed for a reason other than "no result": the window leaves
  // the run layout and tells the player.
  void ShowRunFailure(const std::string& reason);

  // The two settings the window keeps outside its controls: the chosen
  // race's coefficients after the facility adjustments, and the research
  // answer. Written only by the handlers, which announce each change.
  const quorvel::RaceCoefficients& RaceCoefficients() const { return raceCoefficients_; }
  quorvel::ResearchMode ScienceMode() const { return scienceMode_; }

  // Every setting of a run as the controls and the two settings above hold
  // them now: what the next run reads.
  quorvel::OptimiserSettings SettingsNow() const;
  // The same with the race and the facilities chosen instead of their
  // coefficients: what names the settings and what a plan over lands takes.
  quorvel::GubSettings GubSettingsNow() const;

  // "Kopírovat výsledek": the result in view as text, the command line's
  // for the same settings after a line naming them, to the clipboard. In
  // the result panel's context menu, and Ctrl+C where the focused control
  // does not copy for itself; off until a run has shown its result, and
  // copying nothing while a run hides the result panel.
  QAction* CopyResultAction;
  void CopyResult();

  // How the next run evaluates its candidates. Every method gives the same
  // figures; the literal one makes a run last long enough to act on it
  // meanwhile.
  quorvel::EvaluationMethod RunEvaluation = quorvel::EvaluationMethod::Filtered;

  // Runs started by this window that have not yet handed over their result
  // or failure.
  int RunsUnderWay() const { return Runs.UnderWay(); }

  // Puts another settings mirror in place for the next runs (the window
  // keeps publishing into it): how a test makes a run fail on purpose.
  void UseRunSettings(std::shared_ptr<quorvel::LockedOptimiserInputs> settings);

 signals:
  // Any setting has changed: a spin edit's text, a race button, a check box
  // of the settings, RaceCoefficients or ScienceMode. Emitted on the main
  // thread, after the change.
  void settingsChanged();

 private:
  void UpdateRaceCoefficients();
  // RadioButton1 to RadioButton9, in the order of the race table: the races
  // the stored layout shows, which need not be every race there is.
  std::array<QRadioButton*, 9> RaceButtons() const;

  // The only writers of the two settings kept outside the controls.
  void SetRaceCoefficients(const quorvel::RaceCoefficients& coefficients);
  void SetScienceMode(quorvel::ResearchMode mode);
  quorvel::RaceCoefficients raceCoefficients_;
  quorvel::ResearchMode scienceMode_ = quorvel::ResearchMode::Other;

  // The lower area in view, for the expanded and the run layouts alike: the
  // footer at the bottom and the two buttons wide, side by side.
  void MoveFooterToBottom();
  void WidenButtons();

  void BuildTopArea();
  void BuildRightColumn();
  void BuildResultPanel();
  // Label23 starts where Label22, the land in thousands, ends, but never
  // left of its stored place.
  void PlaceHeadingAfterLand();
  void BuildProgressPanel();
  void BuildNoticePanel();
  void StackLowerPanels();
  void BuildResultCopy();
  // The result as the command line writes it for the settings the run
  // started with, after the line naming them.
  void KeepResultForCopy(const std::string& settingsLine, const quorvel::RunOutcome& outcome);
  std::string resultText_;
  void BindEvents();
  void ReportSettingChanges();
  void SetTabOrder();
  void SetPresetGroupEnabled(platform::TGroupBox* group,
                             std::initializer_list<platform::TSpinEdit*> fields, bool enabled);

  // Runs read their settings from this mirror of the controls and the two
  // settings above, which the main thread rewrites on every change: a read
  // never has to wait for the main thread. Each run shares its ownership.
  void PublishSettings();
  std::shared_ptr<quorvel::LockedOptimiserInputs> RunSettings;

  // The runs this window has started; it stops and waits for them when it
  // goes. Declared after everything the runs' hand-offs touch.
  WindowRuns Runs;
};

// The one window, from its creation to its end.
extern TForm1* Form1;
