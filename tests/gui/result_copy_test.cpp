// "Kopírovat výsledek": Ctrl+C and the result panel's context menu put the
// result in view on the clipboard as the command line prints it for the
// same settings, after a line naming the land, the lairs, the race, the
// missing facilities, research and the counts in use.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "row_names.h"
#include "run_process.h"
#include "window_fixture.h"

namespace {

// A row states the same settings three times: as actions on the window, as command line options
// and as the expected first line. All three must be changed together, or the comparison fails.
struct CopyRow {
  const char* name;
  void (*choose)(TForm1& form, testing_support::ScriptedDialogs& dialogs);
  std::vector<std::string> cliOptions;  // besides --acres and --lairs
  const char* settingsLine;
};

QUORVEL_PRINT_ROWS_BY_NAME(CopyRow)

constexpr std::int32_t kCopiedLand = 10000;
// The land and the lairs go both into the window and to the command line, but the expected
// settings lines spell them out as 10000 and 150, and the last test expects "10000"; changing a
// constant means changing those too.
constexpr std::int32_t kCopiedLairs = 150;

void AsStored(TForm1&, testing_support::ScriptedDialogs&) {}

// The two cleared boxes correspond to "--without kanaly,norak". The dialog's answer has to be
// queued before BitBtn3 is clicked, since the click asks for it.
void ObrWithoutCanalsAndNorakWithResearch(TForm1& form, testing_support::ScriptedDialogs& dialogs) {
  form.RadioButton8->setChecked(true);
  form.CheckBox2->setChecked(false);
  form.CheckBox3->setChecked(false);
  dialogs.Answer(QStringLiteral("ano"));
  form.BitBtn3->click();
}

// Matches --preset-houses 3000, --preset-economic 20 and --non-mage-people 500; each value also
// appears at the end of the row's settings line.
void PresetHousesAndPeople(TForm1& form, testing_support::ScriptedDialogs&) {
  form.CheckBox6->setChecked(true);
  form.SpinEdit3->SetValue(3000);
  form.SpinEdit4->SetValue(20);
  form.CheckBox7->setChecked(true);
  form.SpinEdit5->SetValue(500);
}

// The command line's default output for the land, the lairs and the options.
std::string CliOutput(const std::vector<std::string>& options) {
  std::vector<std::string> arguments{"--acres", std::to_string(kCopiedLand), "--lairs",
                                     std::to_string(kCopiedLairs)};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const auto cli = quorvel::testing_support::RunProcess(QUORVEL_CLI_PATH, arguments);
  // An ASSERT cannot be used in a function that returns a value, so a failing command line is
  // recorded here and its output, whatever it is, still goes back to the caller.
  EXPECT_EQ(cli.ExitCode, 0) << cli.Stderr;
  return cli.Stdout;
}

// toStdString gives UTF-8, so the text can be compared directly with the literals and with the
// bytes the command line printed.
std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

class ResultCopy : public testing::TestWithParam<CopyRow> {
 protected:
  void SetUp() override {
    form_.show();
    // Keyboard focus, and with it Ctrl+C, needs an active window; the tests below rely on this
    // having succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    form_.SpinEdit1->SetValue(kCopiedLand);
    form_.SpinEdit2->SetValue(kCopiedLairs);
  }

  // Waits for the result panel and then for the run count to reach zero, so that nothing is still
  // running when the caller goes on. A failed ASSERT leaves only this helper, which is why callers
  // wrap it in ASSERT_NO_FATAL_FAILURE.
  void RunToItsResult() {
    form_.BitBtn1->click();
    ASSERT_EVENTUALLY(!form_.Panel1->isHidden());
    ASSERT_EVENTUALLY(form_.RunsUnderWay() == 0);
  }

  // Declared before the form, so it is built first and destroyed last: the scripted dialogs are
  // there for the window's whole life.
  testing_support::ScriptedDialogs dialogs_;
  TForm1 form_;
};

TEST_P(ResultCopy, CtrlCCopiesTheCommandLinesOutputAfterTheSettingsLine) {
  GetParam().choose(form_, dialogs_);
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  // Emptied first, so that text left by an earlier copy cannot make the comparison pass.
  QGuiApplication::clipboard()->clear();
  // The key goes to a button because a focused field would take Ctrl+C for its own selection.
  form_.BitBtn1->setFocus();
  ASSERT_EVENTUALLY(form_.BitBtn1->hasFocus());
  QTest::keyClick(form_.BitBtn1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(),
            std::string(GetParam().settingsLine) + "\n" + CliOutput(GetParam().cliOptions));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ResultCopy,
    testing::Values(
        CopyRow{"AsStored",
                AsStored,
                {},
                "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne"},
        CopyRow{"ObrWithoutCanalsAndNorakWithResearch",
                ObrWithoutCanalsAndNorakWithResearch,
                {"--race", "obr", "--without", "kanaly,norak", "--research", "yes"},
                "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Obr , chybí Kanály , Norák , "
                "Věda ano"},
        CopyRow{"PresetHousesAndPeople",
                PresetHousesAndPeople,
                {"--preset-houses", "3000", "--preset-economic", "20", "--non-mage-people", "500"},
                "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne , Domy 3000 , "
                "Ekonomické budovy 20 , Lidi mimo mágy 500"}),
    testing_support::NamedAfterRow());

// The command line's text with a figure's line written as the window shows it.
std::string WithLine(std::string text, const std::string& caption, const QString& shown) {
  const std::size_t start = text.find("\n" + caption + " : ") + 1;
  const std::size_t end = text.find('\n', start);
  return text.replace(start, end - start, caption + " : " + shown.toStdString());
}

class ResultCopyHidden : public ResultCopy {};

// Under the hidden research answer the panel alters the ley lines and the
// laboratories: the copy holds the figures in view and says that they are
// no figures of the command line's.
TEST_F(ResultCopyHidden, SaysThatTheTwoFiguresInViewAreAltered) {
  dialogs_.Answer(QStringLiteral("Vrok"));
  form_.BitBtn3->click();
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  QGuiApplication::clipboard()->clear();
  form_.CopyResultAction->trigger();
  std::string panel = CliOutput({});
  panel = WithLine(panel, "Siločáry", form_.Label4->Caption());
  panel = WithLine(panel, "Laboratoře", form_.Label9->Caption());
  ASSERT_NE(panel, CliOutput({}));  // the hidden answer altered them
  EXPECT_EQ(Clipboard(),
            "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne\n"
            "Skrytá odpověď na Vědu : Siločáry a Laboratoře jsou pozměněné , quorvel-magic-cli "
            "je vypíše nepozměněné .\n" +
                panel);
}

// A suite of its own lets plain TEST_F tests reuse the fixture. They have no parameter, so
// GetParam() must not be called in them.
class ResultCopyMenu : public ResultCopy {};

TEST_F(ResultCopyMenu, TheResultPanelsMenuCopiesTheSameAndLeadsToThePlanner) {
  AttachGrowthPlanner(form_);
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  // With this policy Qt builds the context menu from the panel's own actions, so reading actions()
  // checks the menu without opening it.
  EXPECT_EQ(form_.Panel1->contextMenuPolicy(), Qt::ActionsContextMenu);
  std::vector<std::string> entries;
  for (const QAction* action : form_.Panel1->actions())
    entries.push_back(action->text().toStdString());
  // The order matters here: the copy entry must be first, as front() below triggers it.
  EXPECT_EQ(entries, (std::vector<std::string>{"Kopírovat výsledek", "Plán růstu…"}));

  QGuiApplication::clipboard()->clear();
  form_.Panel1->actions().front()->trigger();
  EXPECT_EQ(Clipboard(),
            "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne\n" + CliOutput({}));
}

TEST_F(ResultCopyMenu, BeforeAnyResultCtrlCCopiesNothing) {
  // A known text rather than an empty clipboard, so that both overwriting it and clearing it would
  // show.
  QGuiApplication::clipboard()->setText(QStringLiteral("what the player copied before"));
  form_.BitBtn1->setFocus();
  ASSERT_EVENTUALLY(form_.BitBtn1->hasFocus());
  QTest::keyClick(form_.BitBtn1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(form_.CopyResultAction->isEnabled());
  EXPECT_EQ(Clipboard(), "what the player copied before");
}

// While the next run is under way the result panel is hidden: there is no
// result in view to copy.
TEST_F(ResultCopyMenu, DuringARunCtrlCCopiesNothing) {
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  QGuiApplication::clipboard()->setText(QStringLiteral("what the player copied before"));
  form_.BitBtn1->click();  // its result comes through this thread, after the key
  // Checks the condition the test depends on: the panel is already hidden when the click returns,
  // so the key arrives with no result in view.
  ASSERT_TRUE(form_.Panel1->isHidden());
  QTest::keyClick(form_.BitBtn1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "what the player copied before");
  // Lets the run finish before the fixture destroys the form.
  ASSERT_EVENTUALLY(form_.RunsUnderWay() == 0);
}

// A field with nothing selected has nothing of its own to copy: Ctrl+C
// copies the result, as everywhere else in the window.
TEST_F(ResultCopyMenu, CtrlCInAFieldWithNothingSelectedCopiesTheResult) {
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  QGuiApplication::clipboard()->clear();
  form_.SpinEdit1->setFocus();
  ASSERT_EVENTUALLY(form_.SpinEdit1->hasFocus());
  form_.SpinEdit1->deselect();
  QTest::keyClick(form_.SpinEdit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(),
            "Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne\n" + CliOutput({}));
}

// A field keeps Ctrl+C for the text selected in it.
TEST_F(ResultCopyMenu, CtrlCInAFieldCopiesItsSelectedText) {
  // With a result in view both the panel and the field have something to copy, so the test shows
  // that the field's selection wins.
  ASSERT_NO_FATAL_FAILURE(RunToItsResult());
  form_.SpinEdit1->setFocus();
  ASSERT_EVENTUALLY(form_.SpinEdit1->hasFocus());
  form_.SpinEdit1->selectAll();
  QTest::keyClick(form_.SpinEdit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "10000");
}

}  // namespace
