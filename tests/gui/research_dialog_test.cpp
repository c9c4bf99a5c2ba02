// "Věda": every answer of the research dialog, the messages it gives, and
// the research mode it leaves.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>
#include <ostream>
#include <vector>
#include "row_names.h"

#include "optimiser/research_mode.h"
#include "window_fixture.h"

namespace {

using testing_support::ScriptedDialogs;

// The texts are UTF-8 and are compared whole after QString::fromUtf8, so the blanks before the
// commas and marks count as much as the letters.
const char* const kWrongInput = "Chybné zadání , zadej znova !";
const char* const kGhost = "T.O.R.V.I.N.A.K. - The Ghost of Machine .";

struct AnswerRow {
  const char* name;
  // An empty string is not the same as nothing: "" is an answer that was given and ends in kOther
  // with a message, while std::nullopt ends in kNo without one.
  std::optional<const char*> answer;  // nothing: the player pressed Cancel
  quorvel::ResearchMode scienceMode;
  // In the order they appear; an empty list means that no message may be shown at all.
  std::vector<const char*> messages;
};

QUORVEL_PRINT_ROWS_BY_NAME(AnswerRow)

constexpr auto kYes = quorvel::ResearchMode::ProducePoints;
constexpr auto kNo = quorvel::ResearchMode::NoPoints;
constexpr auto kHidden = quorvel::ResearchMode::HiddenAnswer;
constexpr auto kOther = quorvel::ResearchMode::Other;  // acts as no research

// Three spellings of each word count: all small, capitalised and all capitals. The match is
// otherwise exact, so "aNo", " ano" and "ne " are refused, and typing a number such as "1" does
// not select a mode.
const AnswerRow kAnswers[] = {
    {"YesLowerCase", "ano", kYes, {}},
    {"YesCapitalised", "Ano", kYes, {}},
    {"YesUpperCase", "ANO", kYes, {}},
    {"NoLowerCase", "ne", kNo, {}},
    {"NoCapitalised", "Ne", kNo, {}},
    {"NoUpperCase", "NE", kNo, {}},
    {"CancelMeansTheDefaultNo", std::nullopt, kNo, {}},
    {"HiddenAnswerCapitalised", "Vrok", kHidden, {kWrongInput, kGhost}},
    {"HiddenAnswerLowerCase", "vrok", kHidden, {kWrongInput, kGhost}},
    {"HiddenAnswerUpperCase", "VROK", kHidden, {kWrongInput, kGhost}},
    {"CodeForNoCannotBeTyped", "0", kOther, {kWrongInput}},
    {"CodeForYesCannotBeTyped", "1", kOther, {kWrongInput}},
    {"HiddenCodeCannotBeTyped", "-1", kOther, {kWrongInput}},
    {"OtherMixOfCapitals", "aNo", kOther, {kWrongInput}},
    {"LeadingBlank", " ano", kOther, {kWrongInput}},
    {"TrailingBlank", "ne ", kOther, {kWrongInput}},
    {"EmptyAnswer", "", kOther, {kWrongInput}},
    {"EnglishYes", "yes", kOther, {kWrongInput}},
    {"CzechWithDiacritics", "ánó", kOther, {kWrongInput}},
};

class ResearchDialog : public testing::TestWithParam<AnswerRow> {};

TEST_P(ResearchDialog, SetsScienceModeAndShowsTheMessagesInOrder) {
  const AnswerRow& row = GetParam();
  TForm1 form;
  ScriptedDialogs dialogs;
  // The answer is queued before the click, because the dialog asks for it while the click is
  // handled. The explicit optional gives both branches of the conditional a common type.
  dialogs.Answer(row.answer ? std::optional<QString>(QString::fromUtf8(*row.answer))
                            : std::nullopt);
  form.BitBtn3->click();

  EXPECT_EQ(form.ScienceMode(), row.scienceMode);
  // Comparing whole vectors checks number and order together: for "Vrok" the wrong-input message
  // must come first and the ghost second.
  std::vector<QString> expected;
  for (const char* message : row.messages) expected.push_back(QString::fromUtf8(message));
  EXPECT_EQ(dialogs.MessageTexts(), expected);
  ASSERT_EQ(dialogs.inputs.size(), 1u);  // no second asking after an error
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, ResearchDialog, testing::ValuesIn(kAnswers),
                         testing_support::NamedAfterRow());

TEST(ResearchDialogBox, AsksWithItsCaptionPromptAndDefault) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("ano"));
  form.BitBtn3->click();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Věda"));
  EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"));
  // The scripted answer is "ano", so finding "ne" here shows the value the dialog offered, not the
  // one it got back.
  EXPECT_EQ(dialogs.inputs[0].value, QStringLiteral("ne"));
}

TEST(ResearchDialogBox, MessagesAreCaptionedWithTheApplicationsTitle) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("Vrok"));
  form.BitBtn3->click();
  // The hidden answer is used because it brings two messages; the fixed count also keeps the loop
  // below from passing on an empty list.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const auto& message : dialogs.messages) {
    EXPECT_EQ(message.caption, QStringLiteral("Quorvel Magic"));
  }
}

// Answers are used up in the order queued, one for each click. The last step shows that Cancel
// sets kNo and does not keep the kOther left by "nevím".
TEST(ResearchDialogBox, EachAnswerDiscardsTheEarlierOne) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("ano"));
  dialogs.Answer(QStringLiteral("nevím"));
  dialogs.Answer(std::nullopt);
  form.BitBtn3->click();
  EXPECT_EQ(form.ScienceMode(), kYes);
  form.BitBtn3->click();
  EXPECT_EQ(form.ScienceMode(), kOther);
  form.BitBtn3->click();
  EXPECT_EQ(form.ScienceMode(), kNo);
}

TEST(ResearchDialogBox, AnnouncesTheNewModeBeforeTheMessages) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("Vrok"));
  // Starts at a mode the answer cannot lead to, so a signal that never comes fails the test as
  // well. The handler reads the mode during the signal, which requires the new mode to be stored
  // before settingsChanged goes out.
  quorvel::ResearchMode modeWhenAnnounced = kOther;
  QObject::connect(&form, &TForm1::settingsChanged,
                   [&] { modeWhenAnnounced = form.ScienceMode(); });
  form.BitBtn3->click();
  EXPECT_EQ(modeWhenAnnounced, kHidden);
}

}  // namespace
