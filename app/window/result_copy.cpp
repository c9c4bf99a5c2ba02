// "Kopírovat výsledek": the result in view as the command line writes it,
// for a player to paste where the window cannot go; under the hidden
// research answer with the panel's two altered figures, and a line that says
// so.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QString>

#include "main_window.h"
#include "platform/decimal_separator.h"
#include "platform/panel.h"
#include "vocabulary/result_text.h"

namespace {

// The panel under the hidden research answer shows two figures the run did
// not compute; a copy that looked like the command line's text would pass
// them off as its figures. The line after the settings says what they are.
constexpr const char* kAlteredFigures =
    "Skrytá odpověď na Vědu : Siločáry a Laboratoře jsou pozměněné , quorvel-magic-cli je "
    "vypíše nepozměněné .";

}  // namespace

void TForm1::BuildResultCopy() {
  CopyResultAction = new QAction(QStringLiteral("Kopírovat výsledek"), this);
  // Anywhere in the window; a field with text of its own to copy takes
  // Ctrl+C for itself first.
  CopyResultAction->setShortcut(QKeySequence::Copy);
  CopyResultAction->setShortcutContext(Qt::WindowShortcut);
  CopyResultAction->setEnabled(false);
  addAction(CopyResultAction);
  Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);
  Panel1->addAction(CopyResultAction);
  connect(CopyResultAction, &QAction::triggered, this, [this] { CopyResult(); });
}

void TForm1::KeepResultForCopy(const std::string& settingsLine,
                               const quorvel::RunOutcome& outcome) {
  // With the research answer and the decimal separator the panel has just
  // been written with.
  resultText_ = settingsLine + "\n";
  if (scienceMode_ == quorvel::ResearchMode::HiddenAnswer) {
    resultText_ += std::string(kAlteredFigures) + "\n";
  }
  resultText_ += quorvel::ResultPanelText(outcome, scienceMode_, platform::DecimalSeparator());
  CopyResultAction->setEnabled(true);
}

void TForm1::CopyResult() {
  // Only the result in view: none before the first result (the action is
  // off then), and none while a run has the panel hidden.
  if (resultText_.empty() || Panel1->isHidden()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(resultText_));
}
