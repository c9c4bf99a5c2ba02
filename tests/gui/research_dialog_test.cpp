// "Věda": every answer of the research dialog, the messages it gives, and
// the ScienceMode it leaves.

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>
#include <optional>
#include <vector>

#include "unit1_settings.h"
#include "window_fixture.h"

namespace {

using testing_support::ScriptedDialogs;

const char* const kWrongInput = "Chybné zadání , zadej znova !";
const char* const kGhost = "T.O.R.V.I.N.A.K. - The Ghost of Machine .";

struct AnswerRow {
  const char* name;
  std::optional<const char*> answer;  // nothing: the player pressed Cancel
  const char* scienceMode;
  std::vector<const char*> messages;
};

void PrintTo(const AnswerRow& row, std::ostream* out) { *out << row.name; }

const AnswerRow kAnswers[] = {
    {"YesLowerCase", "ano", "1", {}},
    {"YesCapitalised", "Ano", "1", {}},
    {"YesUpperCase", "ANO", "1", {}},
    {"NoLowerCase", "ne", "0", {}},
    {"NoCapitalised", "Ne", "0", {}},
    {"NoUpperCase", "NE", "0", {}},
    {"CancelMeansTheDefaultNo", std::nullopt, "0", {}},
    {"HiddenAnswerCapitalised", "Vrok", "-1", {kWrongInput, kGhost}},
    {"HiddenAnswerLowerCase", "vrok", "-1", {kWrongInput, kGhost}},
    {"HiddenAnswerUpperCase", "VROK", "-1", {kWrongInput, kGhost}},
    {"CodeForNoCannotBeTyped", "0", "", {kWrongInput}},
    {"CodeForYesCannotBeTyped", "1", "", {kWrongInput}},
    {"HiddenCodeCannotBeTyped", "-1", "", {kWrongInput}},
    {"OtherMixOfCapitals", "aNo", "aNo", {kWrongInput}},
    {"LeadingBlank", " ano", " ano", {kWrongInput}},
    {"TrailingBlank", "ne ", "ne ", {kWrongInput}},
    {"EmptyAnswer", "", "", {kWrongInput}},
    {"EnglishYes", "yes", "yes", {kWrongInput}},
    {"CzechWithDiacritics", "ánó", "ánó", {kWrongInput}},
};

class ResearchDialog : public testing::TestWithParam<AnswerRow> {};

TEST_P(ResearchDialog, SetsScienceModeAndShowsTheMessagesInOrder) {
  const AnswerRow& row = GetParam();
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(row.answer ? std::optional<QString>(QString::fromUtf8(*row.answer))
                            : std::nullopt);
  form.BitBtn3->click();

  EXPECT_EQ(Unit1::ScienceMode, row.scienceMode);
  std::vector<QString> expected;
  for (const char* message : row.messages) expected.push_back(QString::fromUtf8(message));
  EXPECT_EQ(dialogs.MessageTexts(), expected);
  ASSERT_EQ(dialogs.inputs.size(), 1u);  // no second asking after an error
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, ResearchDialog, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResearchDialogBox, AsksWithItsCaptionPromptAndDefault) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("ano"));
  form.BitBtn3->click();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Věda"));
  EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("Produkovat body do vynalezení ? (ano/ne)"));
  EXPECT_EQ(dialogs.inputs[0].value, QStringLiteral("ne"));
}

TEST(ResearchDialogBox, MessagesAreCaptionedWithTheApplicationsTitle) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("Vrok"));
  form.BitBtn3->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const auto& message : dialogs.messages) {
    EXPECT_EQ(message.caption, QStringLiteral("Quorvel Magic"));
  }
}

TEST(ResearchDialogBox, EachAnswerDiscardsTheEarlierOne) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("ano"));
  dialogs.Answer(QStringLiteral("nevím"));
  dialogs.Answer(std::nullopt);
  form.BitBtn3->click();
  EXPECT_EQ(Unit1::ScienceMode, "1");
  form.BitBtn3->click();
  EXPECT_EQ(Unit1::ScienceMode, "nevím");
  form.BitBtn3->click();
  EXPECT_EQ(Unit1::ScienceMode, "0");
}

TEST(ResearchDialogBox, AnnouncesTheNewModeBeforeTheMessages) {
  TForm1 form;
  ScriptedDialogs dialogs;
  dialogs.Answer(QStringLiteral("Vrok"));
  std::string modeWhenAnnounced;
  QObject::connect(&form, &TForm1::settingsChanged,
                   [&] { modeWhenAnnounced = Unit1::ScienceMode; });
  form.BitBtn3->click();
  EXPECT_EQ(modeWhenAnnounced, "-1");
}

}  // namespace
