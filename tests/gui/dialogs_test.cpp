// The modal message box and input box as a player meets them.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <ostream>
#include "row_names.h"

#include "platform/dialogs.h"
#include "window_fixture.h"

namespace {

// Runs the action on the dialog that is open once the event loop turns.
template <class Dialog>
void WhenOpen(std::function<void(Dialog*)> action) {
  // The dialog call blocks in its own event loop, and this timer fires inside it. WhenOpen must
  // therefore come before the call that opens the dialog. The action is captured by copy because
  // WhenOpen has returned by then.
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // The assertion leaves only this lambda, before a null dialog can reach the action. The cast
    // gives null when no modal widget is open or it is of another class.
    ASSERT_NE(dialog, nullptr);
    action(dialog);
  });
}

// Found by its standard role, so the lookup does not depend on the button's wording.
QPushButton* Button(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// One way to end the input box: what the player does to the open dialog, and the UTF-8 text the
// call must then return. Each row is opened with the default "ne".
struct InputRow {
  const char* name;
  std::function<void(QInputDialog*)> player;
  const char* returned;
};

QUORVEL_PRINT_ROWS_BY_NAME(InputRow)

const InputRow kInputs[] = {
    {"OkReturnsTheEditedText",
     [](QInputDialog* dialog) {
       QLineEdit* edit = dialog->findChild<QLineEdit*>();
       // With everything selected, the typed "ano" replaces the default "ne" instead of joining
       // it.
       edit->selectAll();
       QTest::keyClicks(edit, QStringLiteral("ano"));
       Button(dialog, QDialogButtonBox::Ok)->click();
     },
     "ano"},
    {"OkUntouchedReturnsTheDefault",
     [](QInputDialog* dialog) { Button(dialog, QDialogButtonBox::Ok)->click(); }, "ne"},
    {"CancelReturnsTheDefault",
     [](QInputDialog* dialog) {
       // The text is changed before cancelling, so "ne" can only be the default and not what stood
       // in the field.
       QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("xyz"));
       Button(dialog, QDialogButtonBox::Cancel)->click();
     },
     "ne"},
    {"ClosingReturnsTheDefault",
     [](QInputDialog* dialog) {
       QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("xyz"));
       dialog->close();
     },
     "ne"},
    {"EscapeReturnsTheDefault",
     [](QInputDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, "ne"},
};

class InputBox : public testing::TestWithParam<InputRow> {};

TEST_P(InputBox, AnswersWithWhatThePlayerDid) {
  // Queued first, because InputBox does not return until the player's action has ended the dialog.
  WhenOpen<QInputDialog>(GetParam().player);
  EXPECT_EQ(
      platform::InputBox(QStringLiteral("Věda"), QStringLiteral("Otázka ?"), QStringLiteral("ne")),
      QString::fromUtf8(GetParam().returned));
}

INSTANTIATE_TEST_SUITE_P(PlayerActions, InputBox, testing::ValuesIn(kInputs),
                         testing_support::NamedAfterRow());

TEST(InputBoxDialog, ShowsCaptionPromptAndDefault) {
  QString caption, prompt, value;
  WhenOpen<QInputDialog>([&](QInputDialog* dialog) {
    caption = dialog->windowTitle();
    prompt = dialog->labelText();
    value = dialog->findChild<QLineEdit*>()->text();
    // Ends the modal loop, without which InputBox would not return. The texts are copied out
    // beforehand, so the checks below need no living dialog.
    dialog->reject();
  });
  platform::InputBox(QStringLiteral("Věda"),
                     QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"),
                     QStringLiteral("ne"));
  EXPECT_EQ(caption, QStringLiteral("Věda"));
  EXPECT_EQ(prompt, QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"));
  EXPECT_EQ(value, QStringLiteral("ne"));
}

TEST(MessageBox, CaptionedWithTheApplicationsTitleAndClosedWithOk) {
  QString caption, text;
  int buttons = 0;
  WhenOpen<QMessageBox>([&](QMessageBox* box) {
    caption = box->windowTitle();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  platform::ShowMessage(QStringLiteral("Nemáš šanci , lamáku :o) "));
  EXPECT_EQ(caption, QStringLiteral("Quorvel Magic"));
  EXPECT_EQ(text, QStringLiteral("Nemáš šanci , lamáku :o) "));
  EXPECT_EQ(buttons, 1);
}

// The inner block bounds the scripted handler's life: within it no window opens, the message is
// recorded and the input box is answered, and its end restores the modal dialogs.
TEST(DialogHandler, ScriptedHandlerTakesOverAndHandsBack) {
  {
    testing_support::ScriptedDialogs dialogs;
    // An empty answer stands for a player who leaves the default, hence the "d" expected below.
    dialogs.Answer(std::nullopt);
    platform::ShowMessage(QStringLiteral("a"));
    EXPECT_EQ(platform::InputBox(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("d")),
              QStringLiteral("d"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Quorvel Magic"));
  }
  // The modal dialogs are back.
  WhenOpen<QMessageBox>([](QMessageBox* box) { box->accept(); });
  platform::ShowMessage(QStringLiteral("b"));
}

}  // namespace
