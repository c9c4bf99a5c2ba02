// Every control's place, size, text, parent and visibility in the compact
// layout after start-up and in the expanded layout after one and after two
// presses of "Další nastavení".

#include <gtest/gtest.h>
#include <QPushButton>

#include <map>
#include <string>
#include <tuple>
#include "row_names.h"

#include "control_lookup.h"
#include "window_fixture.h"

namespace {

using testing_support::ClockAt;
using testing_support::ControlNamed;
using testing_support::TextOf;

// Labels size themselves to their text, so their size depends on the
// typeface's metrics; every other size is stored and exact.
enum class Sizing { Stored, FromText };

// Which part of the window a control belongs to decides when it is in view.
enum class Area { Top, RightColumn, Notice, Results, Progress };

// One control of the window as the compact layout has it. The test takes a copy of the row as its
// parameter; the pointers stay valid in the copies because they are given string literals, which
// live as long as the program.
struct ControlRow {
  // Looked up with ControlNamed, searched for in kExpandedGeometry and used as the first half of
  // the test's name, so it must be unique in the table and hold only letters, digits and
  // underscores, as GoogleTest demands.
  const char* name;
  // Resolved by the same lookup as the name; "Form" stands for the parent of the controls that lie
  // on no group box or panel.
  const char* parent;
  // In pixels, with left and top counted from the parent's corner, not the window's: SpinEdit3 at
  // 24, 32 lies inside GroupBox2, which itself stands at 500, 224.
  int left, top, width, height;
  Sizing sizing;
  Area area;
  // Compared whole, so the blanks at the ends of some texts count. A spin edit's row holds its
  // number as text, such as "50000" for SpinEdit1.
  const char* text;
};

// Positions and sizes before any press of BitBtn2; what changes afterwards is in kExpandedGeometry
// and InView. Panel1, Panel2 and Panel3 share one rectangle, so the area in their rows is what
// tells them apart, and a control on a panel carries its panel's area. A new row is enough to have
// a control tested in all three layouts.
const ControlRow kControls[] = {
    // The top area, on the window.
    {"Label11", "Form", 52, 8, 395, 24, Sizing::FromText, Area::Top,
     "Quorvel Magic ( optimalizace gubu )"},
    {"Label12", "Form", 8, 32, 473, 15, Sizing::FromText, Area::Top,
     "Z duvodu , aby byl program funkční v rozumných časových relacích ( to jest , aby byl "},
    {"Label13", "Form", 8, 48, 469, 15, Sizing::FromText, Area::Top,
     "výpočet hotov dokonce války :o) ) byly vyřazeny nesmyslné ( to znamená příliš malé ,"},
    {"Label14", "Form", 8, 64, 469, 15, Sizing::FromText, Area::Top,
     "nebo příliš velké ) hodnoty . Proto výpočty fungují jenom pro guby s rozlohou 10k až "},
    {"Label15", "Form", 8, 80, 477, 15, Sizing::FromText, Area::Top,
     "500k . Doba výpočtu závisí na rychlosti procesoru a velikosti gubu ( až čtvrtou mocni -"},
    {"Label16", "Form", 8, 96, 465, 15, Sizing::FromText, Area::Top,
     "nou ( !!! ) , takže 100k gub se nepočíta 2x tolik co 50k , ale mnohem mnohem dýl ) ."},
    {"Label17", "Form", 8, 120, 98, 18, Sizing::FromText, Area::Top, "Rozloha gubu : "},
    {"SpinEdit1", "Form", 112, 117, 88, 28, Sizing::Stored, Area::Top, "50000"},
    {"Label18", "Form", 208, 120, 213, 18, Sizing::FromText, Area::Top,
     "akrů . Z toho je Dračích Doupat :"},
    {"SpinEdit2", "Form", 428, 117, 64, 28, Sizing::Stored, Area::Top, "100"},
    {"BitBtn1", "Form", 8, 150, 120, 25, Sizing::Stored, Area::Top, "Optimalizuj"},
    {"BitBtn2", "Form", 128, 150, 120, 25, Sizing::Stored, Area::Top, "Další nastavení"},
    {"Label19", "Form", 251, 160, 136, 18, Sizing::FromText, Area::Top, "© Všechna práva má "},
    {"Label43", "Form", 386, 160, 97, 18, Sizing::FromText, Area::Top, "Quorvel valley"},
    {"Label44", "Form", 483, 160, 4, 18, Sizing::FromText, Area::Top, "."},

    // The right-hand column.
    {"GroupBox1", "Form", 500, 8, 169, 169, Sizing::Stored, Area::RightColumn, "Rasa"},
    {"BitBtn3", "Form", 500, 182, 169, 25, Sizing::Stored, Area::RightColumn, "Věda"},
    {"CheckBox6", "Form", 500, 208, 157, 17, Sizing::Stored, Area::RightColumn,
     "Počítat s budovami :"},
    {"GroupBox2", "Form", 500, 224, 169, 137, Sizing::Stored, Area::RightColumn, ""},
    {"CheckBox7", "Form", 500, 384, 129, 17, Sizing::Stored, Area::RightColumn,
     "Počítat s lidmi :"},
    {"GroupBox3", "Form", 500, 400, 169, 81, Sizing::Stored, Area::RightColumn, ""},
    {"RadioButton1", "GroupBox1", 8, 16, 49, 17, Sizing::Stored, Area::RightColumn, "Gin"},
    {"RadioButton2", "GroupBox1", 8, 32, 81, 17, Sizing::Stored, Area::RightColumn, "Brouček"},
    {"RadioButton3", "GroupBox1", 8, 48, 49, 17, Sizing::Stored, Area::RightColumn, "Liď"},
    {"RadioButton4", "GroupBox1", 8, 64, 65, 17, Sizing::Stored, Area::RightColumn, "Skřet"},
    {"RadioButton5", "GroupBox1", 8, 80, 65, 17, Sizing::Stored, Area::RightColumn, "Trpoš"},
    {"RadioButton6", "GroupBox1", 8, 96, 57, 17, Sizing::Stored, Area::RightColumn, "Hobit"},
    {"RadioButton7", "GroupBox1", 8, 112, 65, 17, Sizing::Stored, Area::RightColumn, "Nekro"},
    {"RadioButton8", "GroupBox1", 8, 128, 49, 17, Sizing::Stored, Area::RightColumn, "Obr"},
    {"RadioButton9", "GroupBox1", 8, 144, 41, 17, Sizing::Stored, Area::RightColumn, "Efl"},
    {"CheckBox2", "GroupBox1", 88, 16, 73, 17, Sizing::Stored, Area::RightColumn, "Kanály"},
    {"CheckBox3", "GroupBox1", 88, 32, 65, 17, Sizing::Stored, Area::RightColumn, "Norák"},
    {"CheckBox4", "GroupBox1", 88, 48, 73, 17, Sizing::Stored, Area::RightColumn, "Vodárna"},
    {"CheckBox5", "GroupBox1", 88, 64, 73, 17, Sizing::Stored, Area::RightColumn, "Vodotok"},
    {"Label45", "GroupBox2", 8, 12, 45, 18, Sizing::FromText, Area::RightColumn, "Domy :"},
    {"SpinEdit3", "GroupBox2", 24, 32, 128, 28, Sizing::Stored, Area::RightColumn, "0"},
    {"Label46", "GroupBox2", 8, 72, 138, 18, Sizing::FromText, Area::RightColumn,
     "Ekonomické budovy :"},
    {"SpinEdit4", "GroupBox2", 24, 92, 128, 28, Sizing::Stored, Area::RightColumn, "0"},
    {"Label47", "GroupBox3", 8, 16, 114, 18, Sizing::FromText, Area::RightColumn,
     "Lidi mimo mágy :"},
    {"SpinEdit5", "GroupBox3", 24, 36, 121, 28, Sizing::Stored, Area::RightColumn, "0"},

    // The three panels of the lower area.
    {"Panel1", "Form", 8, 180, 484, 301, Sizing::Stored, Area::Results, ""},
    {"Panel2", "Form", 8, 180, 484, 301, Sizing::Stored, Area::Progress, ""},
    {"Panel3", "Form", 8, 180, 484, 301, Sizing::Stored, Area::Notice,
     "Zákaz používat program ve válce proti Vrokovi :o))))"},

    // The progress panel.
    {"Label48", "Panel2", 8, 8, 469, 18, Sizing::FromText, Area::Progress,
     "Tvuj procesor právě testuje několik milionu kombinací budov v gubu :o)"},
    {"Gauge1", "Panel2", 114, 32, 256, 256, Sizing::Stored, Area::Progress, ""},

    // The result panel.
    {"Label20", "Panel1", 8, 8, 90, 18, Sizing::FromText, Area::Results, "Cus lamus :o)"},
    {"Label21", "Panel1", 8, 24, 205, 18, Sizing::FromText, Area::Results,
     "Takže ideální nastavení Tvýho "},
    {"Label22", "Panel1", 216, 24, 16, 18, Sizing::FromText, Area::Results, "50"},
    {"Label23", "Panel1", 232, 24, 238, 18, Sizing::FromText, Area::Results,
     "k gubíku pro nejvěčí magickou sílu :"},
    {"Label24", "Panel1", 8, 40, 57, 18, Sizing::FromText, Area::Results, "Mágové :"},
    {"Label2", "Panel1", 72, 40, 57, 18, Sizing::FromText, Area::Results, "Mágové ."},
    {"Label25", "Panel1", 8, 56, 48, 18, Sizing::FromText, Area::Results, "Vědci : "},
    {"Label3", "Panel1", 56, 56, 44, 18, Sizing::FromText, Area::Results, "Vědci ."},
    {"Label26", "Panel1", 8, 72, 61, 18, Sizing::FromText, Area::Results, "Siločáry :"},
    {"Label4", "Panel1", 72, 72, 39, 18, Sizing::FromText, Area::Results, "Čáry ."},
    {"CheckBox1", "Panel1", 160, 80, 305, 17, Sizing::Stored, Area::Results,
     "( zaškrtni , pokud válčíš s Quorvel valley )"},
    {"Label27", "Panel1", 8, 88, 76, 18, Sizing::FromText, Area::Results, "Univerzity :"},
    {"Label5", "Panel1", 88, 88, 32, 18, Sizing::FromText, Area::Results, "Uni ."},
    {"Label28", "Panel1", 8, 104, 54, 18, Sizing::FromText, Area::Results, "Domky :"},
    {"Label7", "Panel1", 66, 104, 45, 18, Sizing::FromText, Area::Results, "Domy ."},
    {"Label49", "Panel1", 128, 104, 346, 15, Sizing::FromText, Area::Results,
     "Pokud je počet domků předem zadán , výpočty nejsou přesné ."},
    {"Label30", "Panel1", 8, 120, 74, 18, Sizing::FromText, Area::Results, "Knihovny : "},
    {"Label6", "Panel1", 83, 120, 70, 18, Sizing::FromText, Area::Results, "Knihovny ."},
    {"Label29", "Panel1", 8, 136, 102, 18, Sizing::FromText, Area::Results, "Magický Věže : "},
    {"Label8", "Panel1", 112, 136, 39, 18, Sizing::FromText, Area::Results, "Věže ."},
    {"Label41", "Panel1", 160, 136, 308, 15, Sizing::FromText, Area::Results,
     "Věží a Laboratoří může program spočítat o jednu méně , "},
    {"Label31", "Panel1", 8, 152, 78, 18, Sizing::FromText, Area::Results, "Laboratoře :"},
    {"Label9", "Panel1", 88, 152, 64, 18, Sizing::FromText, Area::Results, " Laborky ."},
    {"Label42", "Panel1", 160, 152, 316, 15, Sizing::FromText, Area::Results,
     "než je skutečně potřeba , díky chybě při zaokrouhlování ."},
    {"Label32", "Panel1", 8, 168, 101, 18, Sizing::FromText, Area::Results, "Dračí Doupata :"},
    {"Label10", "Panel1", 112, 168, 62, 18, Sizing::FromText, Area::Results, "Doupata ."},
    {"Label33", "Panel1", 8, 184, 467, 18, Sizing::FromText, Area::Results,
     "Pokud postavíš v gubu tyto budovy měli by mít Tvojí mágové ( přibližně ) "},
    {"Label34", "Panel1", 8, 200, 28, 18, Sizing::FromText, Area::Results, "sílu "},
    {"Label1", "Panel1", 40, 200, 74, 18, Sizing::FromText, Area::Results, "Síla mágu ."},
    {"Label35", "Panel1", 120, 200, 244, 18, Sizing::FromText, Area::Results,
     "Tato síla odpovídá poměru nazbrojení "},
    {"Label36", "Panel1", 368, 200, 64, 18, Sizing::FromText, Area::Results, "1:39.378 ."},
    {"Label37", "Panel1", 8, 216, 461, 18, Sizing::FromText, Area::Results,
     "Aby vycházela věda , musí bejt v gubu už před začátkem všech operací "},
    {"Label38", "Panel1", 8, 232, 472, 18, Sizing::FromText, Area::Results,
     "plne vynalezeno u odpovídajících profesí . Pak při spočtenym počtu vědcu"},
    {"Label39", "Panel1", 8, 248, 465, 18, Sizing::FromText, Area::Results,
     "nebude klesat vynalezenost žádný profese , která bude mít aspon 16% ."},
    {"Label40", "Panel1", 256, 280, 226, 18, Sizing::FromText, Area::Results,
     "Přeju hodně štěstí ve válce , Vrok ."},
};

// What "Další nastavení" moves or widens: the footer goes to the bottom and
// right, the buttons widen and meet at 250.
const std::map<std::string, QRect> kExpandedGeometry{
    {"Label19", QRect(433, 480, 136, 18)}, {"Label43", QRect(568, 480, 97, 18)},
    {"Label44", QRect(665, 480, 4, 18)},   {"BitBtn1", QRect(8, 150, 242, 25)},
    {"BitBtn2", QRect(250, 150, 242, 25)},
};

QUORVEL_PRINT_ROWS_BY_NAME(ControlRow)

enum class Layout { AfterStartUp, AfterOneClick, AfterTwoClicks };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Layout. The number shown is also the count of presses: "layout 2" is the window after two.
void PrintTo(Layout layout, std::ostream* out) { *out << "layout " << static_cast<int>(layout); }

// The visibility the test expects of a control in this area. Both pressed layouts give the same
// answer, so a second press that folded the window up again would fail the test.
bool InView(Area area, Layout layout) {
  // Without a default label, a compiler that checks switches over enumerations can point out an
  // area added later and not handled here.
  switch (area) {
    case Area::Top:
      return true;
    case Area::RightColumn:
    case Area::Notice:
      return layout != Layout::AfterStartUp;
    // These two stay hidden in all three layouts, since the test presses only BitBtn2 and starts
    // no calculation.
    case Area::Results:
    case Area::Progress:
      return false;
  }
  // Reached only by a value that is none of the enumerators; it gives the function a result on
  // every path.
  return false;
}

// The stored rectangle, unless a press of BitBtn2 has changed it. BitBtn1 is expected at 8, 150
// with a width of 120 after start-up and 242 after one press or two, which ends it at 250, where
// BitBtn2 then begins.
QRect ExpectedGeometry(const ControlRow& row, Layout layout) {
  const QRect stored(row.left, row.top, row.width, row.height);
  if (layout == Layout::AfterStartUp) return stored;
  const auto moved = kExpandedGeometry.find(row.name);
  // A control missing from the map must not have moved, so the expanded layouts also check that
  // the rest of the window stays where it was.
  return moved == kExpandedGeometry.end() ? stored : moved->second;
}

// The typeface stands in for the one the sizes were measured with: a text
// may come out up to about a fourteenth wider or narrower, and its line a
// little taller.
void ExpectSizeOfText(const QSize& actual, const QSize& stored) {
  // The floor of 4 pixels counts for texts under 50 pixels wide, where 8 % would be less: Label44,
  // stored as 4 wide, may be 0 to 8. Label11, stored as 395, gets 31.6 pixels either way and so
  // passes from 364 to 426.
  EXPECT_NEAR(actual.width(), stored.width(), std::max(4.0, stored.width() * 0.08));
  // A fixed allowance, whatever the height: a line stored as 18 passes from 11 to 25.
  EXPECT_NEAR(actual.height(), stored.height(), 7);
}

// Each combination of layout and control gets a window of its own, so presses made for one never
// reach another.
class WindowLayout : public testing::TestWithParam<std::tuple<Layout, ControlRow>> {
 protected:
  // Declared before the window because members are built in this order: the clock is already set
  // when the window is made, and the row of SpinEdit2 expects the resulting 100. It is also
  // destroyed after the window.
  ClockAt midnight_{0, 0, 0, 0};  // lairs 100
  TForm1 form_;
};

TEST_P(WindowLayout, PlacesTheControlAtItsPositionAndSize) {
  const auto& [layout, row] = GetParam();
  // The enumerators' values serve as the number of presses, 0, 1 and 2, so their order must not
  // change.
  for (int click = 0; click < static_cast<int>(layout); ++click) form_.BitBtn2->click();

  const QWidget* control = ControlNamed(form_, row.name);
  // Positions are relative to the parent, so the same numbers under another parent would be
  // another place in the window.
  EXPECT_EQ(control->parentWidget(), ControlNamed(form_, row.parent));
  EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
  // Asks whether the control would show if the client area did, taking hidden parents in between
  // into account. The fixture never shows the window, so isVisible() would be false throughout.
  EXPECT_EQ(control->isVisibleTo(form_.ClientArea()), InView(row.area, layout));

  const QRect expected = ExpectedGeometry(row, layout);
  // Exact for labels too; only their size is given leeway.
  EXPECT_EQ(control->pos(), expected.topLeft());
  if (row.sizing == Sizing::Stored) {
    EXPECT_EQ(control->size(), expected.size());
  } else {
    ExpectSizeOfText(control->size(), expected.size());
  }
}

// Makes names such as "BitBtn1_AfterOneClick", by which a single case can be picked with a test
// filter. GoogleTest refuses duplicates, which the unique control names rule out.
std::string RowName(const testing::TestParamInfo<WindowLayout::ParamType>& info) {
  // Indexed by the enumerator's value, so it must keep the order of Layout and grow with it.
  static const char* const kLayoutNames[] = {"AfterStartUp", "AfterOneClick", "AfterTwoClicks"};
  const auto& [layout, row] = info.param;
  return std::string(row.name) + "_" + kLayoutNames[static_cast<int>(layout)];
}

// Every control is paired with every layout. The generators stand in the order of the parameter's
// tuple, the layout first and the row second.
INSTANTIATE_TEST_SUITE_P(EveryControl, WindowLayout,
                         testing::Combine(testing::Values(Layout::AfterStartUp,
                                                          Layout::AfterOneClick,
                                                          Layout::AfterTwoClicks),
                                          testing::ValuesIn(kControls)),
                         RowName);

}  // namespace
