// The window's side of the runs' threads: the settings they read and the
// queue through which they hand progress and results to the main thread.

#include <QCheckBox>
#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <cstdlib>

#include "main_window.h"
#include "platform/hand_off_queue.h"
#include "platform/spin_edit.h"
#include "platform/thread.h"
#include "unit1_settings.h"

namespace {

// How long the end of the window waits for its runs to notice that it is
// going. A run looks between candidates, which takes microseconds.
constexpr std::chrono::seconds kRunsEndWithin{5};

}  // namespace

void TForm1::PrepareRuns() {
  // The wake-up is posted to the application, which outlives every window
  // and every run; it holds the queue weakly, so a wake-up that arrives
  // after its window has gone does nothing.
  auto self = std::make_shared<std::weak_ptr<platform::HandOffQueue>>();
  RunHandOffs = std::make_shared<platform::HandOffQueue>([self] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [queue = *self] {
          if (const auto alive = queue.lock()) alive->ProcessPending();
        },
        Qt::QueuedConnection);
  });
  *self = RunHandOffs;  // before any run exists, so no thread reads it yet
  connect(this, &TForm1::settingsChanged, this, &TForm1::PublishSettings);
}

void TForm1::PublishSettings() {
  quorvel::OptimiserSettings settings;
  settings.Acres = SpinEdit1->Value();
  settings.DragonLairs = SpinEdit2->Value();
  settings.UsePresetBuildings = CheckBox6->isChecked();
  settings.PresetHouses = SpinEdit3->Value();
  settings.PresetEconomicBuildings = SpinEdit4->Value();
  settings.UseNonMagePeople = CheckBox7->isChecked();
  settings.NonMagePeople = SpinEdit5->Value();
  settings.Coefficients = Unit1::RaceCoefficients;
  settings.ScienceMode = Unit1::ScienceMode;
  RunSettings.Publish(settings);
}

void TForm1::EndRuns() {
  // A run waiting in a hand-off gives up, the others stop at their next
  // candidate; none hands anything to a window that is going.
  RunHandOffs->Close();
  if (!platform::TThread::TerminateAllAndWait(kRunsEndWithin)) {
    // A run still holds on to this window's settings and queue: ending the
    // process is the only safe way on. The window has closed, so exit 0.
    std::_Exit(0);
  }
}
