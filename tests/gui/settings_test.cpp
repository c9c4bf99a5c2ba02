// The race, the facilities and the preset switches, clicked as a player
// clicks them.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include <ostream>
#include <vector>
#include "row_names.h"

#include "control_lookup.h"
#include "optimiser/race_coefficients.h"
#include "platform/control_colours.h"
#include "platform/spin_edit.h"
#include "window_fixture.h"

namespace {

using testing_support::ControlNamed;

// Builds a TForm1, works its controls, and compares the race coefficients, colours, read-only
// states and signals that result. Row tables drive the parameterised tests: a row says what to
// click or change and mostly what to expect afterwards, and each test has its own window, so no
// click carries over to the next. A click made through click() runs the connected handlers before
// it returns, so the result can be read on the next line without an event loop. Names passed to
// Click must belong to buttons, because the cast is unchecked.
void Click(TForm1& form, const std::string& name) {
  static_cast<QAbstractButton*>(ControlNamed(form, name))->click();
}

// The race rows as they are held: the 48-bit value nearest the written one,
// every one of them a double.
struct RaceRow {
  // Doubles as the test's name suffix, so it must be unique and hold just letters, digits and
  // underscores.
  const char* button;
  // Compared for exact equality after widening, so the literals must carry the 48-bit rounding: a
  // plain 1.2 would not equal the held 1.20000000000072759576.
  double magePowerFactor, scienceFactor, peoplePerAcreBonus, peoplePerHouseBonus;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RaceRow; without it a failure would print the row's raw bytes.
void PrintTo(const RaceRow& row, std::ostream* out) { *out << row.button; }

const RaceRow kRaces[] = {
    {"RadioButton1", 1.20000000000072759576, 1.0, 0.0, 0.0},
    {"RadioButton2", 0.69999999999981810106, 1.0, 5.5, -2.0},
    {"RadioButton3", 1.0, 1.20000000000072759576, 0.5, 0.0},
    {"RadioButton4", 0.80000000000018189894, 1.0, 0.0, 0.0},
    {"RadioButton5", 0.85000000000036379788, 1.0, 0.0, 0.0},
    {"RadioButton6", 0.75, 1.0, 0.5, 0.0},
    {"RadioButton7", 1.10000000000036379788, 1.0, 0.0, 0.0},
    {"RadioButton8", 0.89999999999963620212, 1.0, -0.5, -1.0},
    {"RadioButton9", 1.14999999999963620212, 1.10000000000036379788, -0.20000000000004547474, 0.0},
};

class RaceButton : public testing::TestWithParam<RaceRow> {};

TEST_P(RaceButton, GivesTheRacesRow) {
  const RaceRow& row = GetParam();
  TForm1 form;
  // From another race, so that every button's click is seen to act.
  Click(form, row.button == std::string("RadioButton9") ? "RadioButton1" : "RadioButton9");
  // Coming from RadioButton9, a value left behind shows up: its 1.15, 1.1 and -0.2 occur in no
  // other row. Its house bonus of 0.0 is shared by several rows.
  Click(form, row.button);
  EXPECT_EQ(form.RaceCoefficients().MagePowerFactor.Widen(),
            quorvel::Extended(row.magePowerFactor));
  EXPECT_EQ(form.RaceCoefficients().ScienceFactor.Widen(), quorvel::Extended(row.scienceFactor));
  EXPECT_EQ(form.RaceCoefficients().PeoplePerAcreBonus.Widen(),
            quorvel::Extended(row.peoplePerAcreBonus));
  EXPECT_EQ(form.RaceCoefficients().PeoplePerHouseBonus.Widen(),
            quorvel::Extended(row.peoplePerHouseBonus));
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RaceButton, testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.button); });

// The loss for a missing facility depends on the race and on what else is missing. RadioButton8
// starts at -1.0 per house; without CheckBox2 it has -2.0, without CheckBox3 -1.5, but without
// both -3.0, which is 0.5 below the sum of the single losses. Combinations therefore need rows of
// their own.
struct FacilityRow {
  const char* name;
  std::vector<const char*> clicks;  // in this order
  // The totals after the last click, not the deductions. They are rounded to 48 bits as well: -0.2
  // less 0.5 is expected as -0.69999999999981810106.
  double peoplePerAcreBonus, peoplePerHouseBonus;
};

QUORVEL_PRINT_ROWS_BY_NAME(FacilityRow)

const FacilityRow kFacilities[] = {
    {"GiantWithoutCanals", {"RadioButton8", "CheckBox2"}, -0.5, -2.0},
    {"GiantWithoutCanalsAndNorak", {"RadioButton8", "CheckBox2", "CheckBox3"}, -0.5, -3.0},
    {"GiantWithoutNorak", {"RadioButton8", "CheckBox3"}, -0.5, -1.5},
    {"GiantWithoutWaterworks", {"RadioButton8", "CheckBox4"}, -0.5, -1.5},
    {"GiantWithoutAnyFacility",
     {"RadioButton8", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"},
     -1.0,
     -3.5},
    {"BeetleWithoutWatercourse", {"RadioButton2", "CheckBox5"}, 3.5, -2.0},
    {"BeetleWithoutCanalsNorakAndWaterworks",
     {"RadioButton2", "CheckBox2", "CheckBox3", "CheckBox4"},
     5.5,
     -5.0},
    {"GinWithoutWatercourse", {"CheckBox5"}, -0.5, 0.0},
    {"GinWithoutNorakAndWaterworks", {"CheckBox3", "CheckBox4"}, 0.0, -1.5},
    {"FolkWithoutWatercourse", {"RadioButton3", "CheckBox5"}, 0.0, 0.0},
    {"HobbitWithoutWatercourse", {"RadioButton6", "CheckBox5"}, 0.0, 0.0},
    {"ElfWithoutWatercourse", {"RadioButton9", "CheckBox5"}, -0.69999999999981810106, 0.0},
    {"GinWithoutCanals", {"CheckBox2"}, 0.0, -1.5},
    {"GinWithoutCanalsThenGiant", {"CheckBox2", "RadioButton8"}, -0.5, -2.0},
    {"CanalsUntickedAndTickedAgain", {"RadioButton8", "CheckBox2", "CheckBox2"}, -0.5, -1.0},
};

class FacilityBoxes : public testing::TestWithParam<FacilityRow> {};

TEST_P(FacilityBoxes, LowerTheBonusesOfTheMissingFacilities) {
  const FacilityRow& row = GetParam();
  TForm1 form;
  // The boxes start ticked, so a first click removes a facility and a second brings it back.
  // Choosing the race after unticking must give the same as before it: CheckBox2 then RadioButton8
  // ends at -2.0 per house, as the reverse order does.
  for (const char* control : row.clicks) Click(form, control);
  EXPECT_EQ(form.RaceCoefficients().PeoplePerAcreBonus.Widen(),
            quorvel::Extended(row.peoplePerAcreBonus));
  EXPECT_EQ(form.RaceCoefficients().PeoplePerHouseBonus.Widen(),
            quorvel::Extended(row.peoplePerHouseBonus));
}

INSTANTIATE_TEST_SUITE_P(Clicks, FacilityBoxes, testing::ValuesIn(kFacilities),
                         testing_support::NamedAfterRow());

TEST(FacilityBoxesAlone, NeverChangeThePowerOrScienceFactors) {
  TForm1 form;
  // This is the one race whose power and science factors both differ from 1.0, so a box that reset
  // either of them would be noticed.
  form.RadioButton9->click();
  // A copy, since auto drops any reference; the later clicks cannot alter it.
  const auto before = form.RaceCoefficients();
  // The boxes stay unticked from one pass to the next, so the last pass checks the factors with
  // four facilities missing.
  for (const char* box : {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}) {
    Click(form, box);
    EXPECT_EQ(form.RaceCoefficients().MagePowerFactor, before.MagePowerFactor) << box;
    EXPECT_EQ(form.RaceCoefficients().ScienceFactor, before.ScienceFactor) << box;
  }
}

TEST(FacilityBoxesAlone, TickingEveryBoxAgainRestoresTheRow) {
  TForm1 form;
  form.RadioButton2->click();
  const auto before = form.RaceCoefficients();
  for (const char* box : {"CheckBox2", "CheckBox5", "CheckBox3", "CheckBox4"}) Click(form, box);
  // Ticked in another order than they were unticked, so the comparison also shows that the result
  // depends on which boxes are ticked and not on the path there, and that no rounding remainder
  // builds up.
  for (const char* box : {"CheckBox4", "CheckBox2", "CheckBox5", "CheckBox3"}) Click(form, box);
  EXPECT_EQ(form.RaceCoefficients(), before);
}

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

// Ties a switch to the controls it governs. Entries in fields must name spin edits, because the
// tests cast them without a check.
struct PresetGroupRow {
  const char* name;
  const char* box;
  const char* group;
  std::vector<const char*> labels;
  std::vector<const char*> fields;
};

QUORVEL_PRINT_ROWS_BY_NAME(PresetGroupRow)

const PresetGroupRow kPresetGroups[] = {
    {"Buildings", "CheckBox6", "GroupBox2", {"Label45", "Label46"}, {"SpinEdit3", "SpinEdit4"}},
    {"People", "CheckBox7", "GroupBox3", {"Label47"}, {"SpinEdit5"}},
};

class PresetSwitch : public testing::TestWithParam<PresetGroupRow> {
 protected:
  // Checks the group box, its labels and its fields against one state. The font colour applies to
  // the box and the labels; the digits' own colour is checked in a separate test.
  void ExpectGroup(const QColor& font, const QColor& field, bool readOnly) {
    const PresetGroupRow& row = GetParam();
    EXPECT_EQ(platform::FontColor(ControlNamed(form_, row.group)), font);
    for (const char* label : row.labels) {
      EXPECT_EQ(platform::FontColor(ControlNamed(form_, label)), font) << label;
    }
    for (const char* name : row.fields) {
      const auto* spin = static_cast<const platform::TSpinEdit*>(ControlNamed(form_, name));
      EXPECT_EQ(spin->Color(), field) << name;
      // Base is the palette role Qt paints behind the text of an entry field, so the stored colour
      // and the painted one are both held to the expectation.
      EXPECT_EQ(spin->palette().color(QPalette::Base), field) << name;
      EXPECT_EQ(spin->isReadOnly(), readOnly) << name;
    }
  }

  // GoogleTest creates a new fixture for each test, so the switch is unticked whenever a test body
  // begins.
  TForm1 form_;
};

TEST_P(PresetSwitch, TickedMakesTheGroupWhiteAndEditable) {
  Click(form_, GetParam().box);
  ExpectGroup(kWhite, kWhite, false);
}

TEST_P(PresetSwitch, UntickedGreysItAgainAndKeepsTheNumbers) {
  for (const char* name : GetParam().fields) {
    // Set while the field is still read-only, which blocks the user's input but not SetValue. The
    // -7 also shows that no lower limit of 0 applies here.
    static_cast<platform::TSpinEdit*>(ControlNamed(form_, name))->SetValue(-7);
  }
  // The first click ticks the switch and the second unticks it, so the number has to survive both
  // changes.
  Click(form_, GetParam().box);
  Click(form_, GetParam().box);
  ExpectGroup(kGrey, kGrey, true);
  for (const char* name : GetParam().fields) {
    EXPECT_EQ(static_cast<platform::TSpinEdit*>(ControlNamed(form_, name))->Value(), -7);
  }
}

TEST_P(PresetSwitch, EditableFieldsShowTheirDigitsReadably) {
  // On the system's white field the parent's white would hide the digits.
  Click(form_, GetParam().box);
  for (const char* name : GetParam().fields) {
    const auto* spin = static_cast<const platform::TSpinEdit*>(ControlNamed(form_, name));
    EXPECT_EQ(spin->palette().color(QPalette::Text), QColor(0, 0, 0)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothGroups, PresetSwitch, testing::ValuesIn(kPresetGroups),
                         testing_support::NamedAfterRow());

struct SettingChangeRow {
  const char* name;
  // Receives a freshly built window and must cause at least one settingsChanged before it returns.
  std::function<void(TForm1&)> change;
};

QUORVEL_PRINT_ROWS_BY_NAME(SettingChangeRow)

const SettingChangeRow kSettingChanges[] = {
    {"LandTyped", [](TForm1& f) { QTest::keyClicks(f.SpinEdit1, QStringLiteral("1")); }},
    {"LairsSet", [](TForm1& f) { f.SpinEdit2->SetValue(5); }},
    {"HousesStepped",
     [](TForm1& f) {
       // SpinEdit3 is read-only until this switch is ticked, and the arrows of a read-only field
       // beep instead of stepping.
       f.CheckBox6->click();
       f.SpinEdit3->UpClick();
     }},
    {"EconomicBuildingsSet", [](TForm1& f) { f.SpinEdit4->SetValue(3); }},
    {"PeopleSet", [](TForm1& f) { f.SpinEdit5->SetValue(3); }},
    {"RaceChosen", [](TForm1& f) { f.RadioButton5->click(); }},
    {"FacilityUnticked", [](TForm1& f) { f.CheckBox4->click(); }},
    {"BuildingsSwitchTicked", [](TForm1& f) { f.CheckBox6->click(); }},
    {"PeopleSwitchTicked", [](TForm1& f) { f.CheckBox7->click(); }},
    {"ResearchAnswered",
     [](TForm1& f) {
       testing_support::ScriptedDialogs dialogs;
       // The answer must be queued before the click, because click() does not return until the
       // handler, and the dialog it asks through, has finished.
       dialogs.Answer(QStringLiteral("ano"));
       f.BitBtn3->click();
     }},
};

class SettingsChanged : public testing::TestWithParam<SettingChangeRow> {};

TEST_P(SettingsChanged, IsAnnouncedForEverySetting) {
  TForm1 form;
  // Attached after construction, so signals sent while the window is being built do not count.
  QSignalSpy spy(&form, &TForm1::settingsChanged);
  GetParam().change(form);
  // A lower bound, because one row may cause several signals: HousesStepped both ticks a switch
  // and steps a field.
  EXPECT_GE(spy.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(EverySetting, SettingsChanged, testing::ValuesIn(kSettingChanges),
                         testing_support::NamedAfterRow());

TEST(SettingsChangedNot, ForLayoutOrTheFooter) {
  TForm1 form;
  QSignalSpy spy(&form, &TForm1::settingsChanged);
  form.BitBtn2->click();
  // Called directly instead of waiting for the timer's interval, which keeps the test independent
  // of time.
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(spy.count(), 0);
}

TEST(SettingsChangedAfter, TheCoefficientsAreRebuilt) {
  TForm1 form;
  quorvel::Extended lastSeen(0.0);
  // A functor connected without a context object runs inside the emission, so it sees the
  // coefficients exactly as they stand when the signal goes out.
  QObject::connect(&form, &TForm1::settingsChanged,
                   [&] { lastSeen = form.RaceCoefficients().PeoplePerHouseBonus.Widen(); });
  form.RadioButton8->click();
  form.CheckBox2->click();
  // RadioButton8 gives -1.0 and unticking CheckBox2 makes it -2.0. A signal sent before the
  // rebuild would leave -1.0 here.
  EXPECT_EQ(lastSeen, quorvel::Extended(-2.0));
}

}  // namespace
