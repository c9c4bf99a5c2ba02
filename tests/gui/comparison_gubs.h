#pragma once
// Gubs the comparison's tests compare, each set up in the main window as a
// player sets it up, with the command line's options for the same settings
// and the kind compared: several lands, races and facility sets, research,
// preset buildings, and people who are no mages, enough of them that some
// rows, or the player's own, find no mix.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "platform/spin_edit.h"
#include "row_names.h"
#include "services/comparison_variants.h"
#include "window_fixture.h"

namespace testing_support {

struct ComparedGub {
  const char* name;
  // After the lairs are set to the command line's default of 150: the main
  // window draws them from the clock.
  std::function<void(TForm1&, ScriptedDialogs&)> settle;
  std::vector<std::string> cliOptions;  // after --acres N
  quorvel::ComparisonKind kind;
  const char* cliKind;
  std::size_t rowsWithoutMix;
};

QUORVEL_PRINT_ROWS_BY_NAME(ComparedGub)

// Sets the gub up in the main window.
inline void SettleGub(const ComparedGub& gub, TForm1& form, ScriptedDialogs& dialogs) {
  form.SpinEdit2->setText("150");
  gub.settle(form, dialogs);
}

inline const std::vector<ComparedGub>& ComparedGubs() {
  static const std::vector<ComparedGub> gubs{
      {"GinOnTheSmallestLandAll",
       [](TForm1& form, ScriptedDialogs&) { form.SpinEdit1->setText("10000"); },
       {"--acres", "10000"},
       quorvel::ComparisonKind::All,
       "all",
       0},
      {"ObrWithoutCanalsAndNorakOnTheLargestLandFacilities",
       [](TForm1& form, ScriptedDialogs&) {
         form.SpinEdit1->setText("500000");
         form.RadioButton8->click();
         form.CheckBox2->click();
         form.CheckBox3->click();
       },
       {"--acres", "500000", "--race", "obr", "--without", "kanaly,norak"},
       quorvel::ComparisonKind::Facilities,
       "facilities",
       0},
      {"BroucekProducingResearchWith200LairsResearch",
       [](TForm1& form, ScriptedDialogs& dialogs) {
         form.SpinEdit1->setText("33333");
         form.RadioButton2->click();
         dialogs.Answer(QStringLiteral("ano"));
         form.BitBtn3->click();
         form.SpinEdit2->setText("200");
       },
       {"--acres", "33333", "--race", "broucek", "--research", "yes", "--lairs", "200"},
       quorvel::ComparisonKind::Research,
       "research",
       0},
      {"HobitWithPresetBuildingsWithoutVodarnaAll",
       [](TForm1& form, ScriptedDialogs&) {
         form.SpinEdit1->setText("20000");
         form.RadioButton6->click();
         form.CheckBox4->click();
         form.CheckBox6->click();
         form.SpinEdit3->setText("3000");
         form.SpinEdit4->setText("500");
       },
       {"--acres", "20000", "--race", "hobit", "--without", "vodarna", "--preset-houses", "3000",
        "--preset-economic", "500"},
       quorvel::ComparisonKind::All,
       "all",
       0},
      {"GinWith70000PeopleWhoAreNoMagesRacesTheGiantsFindNoMix",
       [](TForm1& form, ScriptedDialogs&) {
         form.SpinEdit1->setText("10000");
         form.CheckBox7->click();
         form.SpinEdit5->setText("70000");
       },
       {"--acres", "10000", "--non-mage-people", "70000"},
       quorvel::ComparisonKind::Races,
       "races",
       1},
      {"GinWith80000PeopleWhoAreNoMagesRacesTheOwnFindsNoMix",
       [](TForm1& form, ScriptedDialogs&) {
         form.SpinEdit1->setText("10000");
         form.CheckBox7->click();
         form.SpinEdit5->setText("80000");
       },
       {"--acres", "10000", "--non-mage-people", "80000"},
       quorvel::ComparisonKind::Races,
       "races",
       8},
  };
  return gubs;
}

}  // namespace testing_support
