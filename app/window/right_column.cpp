// The further settings that only the expanded layout shows: the race and its
// facilities, research, and the two preset groups.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "control_builders.h"
#include "main_window.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "vocabulary/race_names.h"
#include "vocabulary_text.h"

using layout::PlaceCheckBox;
using layout::PlaceLabel;
using layout::PlaceRadioButton;
using layout::PlaceSpinEdit;
using vocabulary_text::SettingCaption;
using vocabulary_text::Text;

namespace {

// The race's caption, as the race table names it.
QString RaceCaption(quorvel::Race race) {
  // The enum value is the row number, so the table must keep the order of Race or a button would
  // carry another race's name.
  return Text(quorvel::kRaceNames[static_cast<std::size_t>(race)].caption);
}

// The facility's caption, by its place among the facility boxes.
QString FacilityCaption(std::size_t place) { return Text(quorvel::kFacilityNames[place].caption); }

// Every group shares left 500 and width 169, so its right edge at 669 stays inside the 682 that
// BitBtn2Click gives the window. Hiding the group hides the controls placed in it, too.
platform::TGroupBox* PlaceHiddenGroup(QWidget* parent, int top, int height,
                                      const QString& caption) {
  auto* group = new platform::TGroupBox(parent);
  group->setGeometry(500, top, 169, height);
  group->SetCaption(caption);
  group->hide();
  return group;
}

}  // namespace

// Must run before the first run starts: BitBtn1Click reads SpinEdit3 to SpinEdit5 even if the
// column was never shown. Whatever sits directly on the form is hidden one by one here, and
// BitBtn2Click shows it again.
void TForm1::BuildRightColumn() {
  QWidget* form = ClientArea();

  // The captions from the settings table; the preset fields have no limits
  // in the window, whatever the command line takes.
  BitBtn3 = layout::PlaceButton(form, 500, 182, 169, SettingCaption("research"));
  BitBtn3->hide();

  GroupBox1 = PlaceHiddenGroup(form, 8, 169, SettingCaption("race"));
  using quorvel::Race;
  // The common parent GroupBox1 is what lets Qt keep a single race chosen; a button placed
  // elsewhere would drop out of that choice.
  RadioButton1 = PlaceRadioButton(GroupBox1, 8, 16, 49, RaceCaption(Race::Gin));
  RadioButton2 = PlaceRadioButton(GroupBox1, 8, 32, 81, RaceCaption(Race::Broucek));
  RadioButton3 = PlaceRadioButton(GroupBox1, 8, 48, 49, RaceCaption(Race::Lid));
  RadioButton4 = PlaceRadioButton(GroupBox1, 8, 64, 65, RaceCaption(Race::Skret));
  RadioButton5 = PlaceRadioButton(GroupBox1, 8, 80, 65, RaceCaption(Race::Trpos));
  RadioButton6 = PlaceRadioButton(GroupBox1, 8, 96, 57, RaceCaption(Race::Hobit));
  RadioButton7 = PlaceRadioButton(GroupBox1, 8, 112, 65, RaceCaption(Race::Nekro));
  RadioButton8 = PlaceRadioButton(GroupBox1, 8, 128, 49, RaceCaption(Race::Obr));
  RadioButton9 = PlaceRadioButton(GroupBox1, 8, 144, 41, RaceCaption(Race::Efl));
  // Gives the group a choice from the start, so a race can be read before the player has clicked
  // one.
  RadioButton1->setChecked(true);
  CheckBox2 = PlaceCheckBox(GroupBox1, 88, 16, 73, FacilityCaption(0), true);
  CheckBox3 = PlaceCheckBox(GroupBox1, 88, 32, 65, FacilityCaption(1), true);
  CheckBox4 = PlaceCheckBox(GroupBox1, 88, 48, 73, FacilityCaption(2), true);
  CheckBox5 = PlaceCheckBox(GroupBox1, 88, 64, 73, FacilityCaption(3), true);

  // Stands on the form just above its group (208 + 16 = 224) and serves as its heading, hence the
  // group's empty caption.
  CheckBox6 = PlaceCheckBox(form, 500, 208, 157, SettingCaption("use-presets"), false);
  CheckBox6->hide();
  GroupBox2 = PlaceHiddenGroup(form, 224, 137, QString());
  Label45 = PlaceLabel(GroupBox2, 8, 12, SettingCaption("preset-houses"));
  // The zeros are smallest, largest and default, in the order BuildTopArea passes them; equal
  // limits of 0 leave the field unlimited, not stuck at 0.
  SpinEdit3 = PlaceSpinEdit(GroupBox2, 24, 32, 128, 0, 0, 0);
  Label46 = PlaceLabel(GroupBox2, 8, 72, SettingCaption("preset-economic"));
  SpinEdit4 = PlaceSpinEdit(GroupBox2, 24, 92, 128, 0, 0, 0);

  CheckBox7 = PlaceCheckBox(form, 500, 384, 129, SettingCaption("use-non-mage-people"), false);
  CheckBox7->hide();
  // Ends at 400 + 81 = 481, within the expanded height of 500.
  GroupBox3 = PlaceHiddenGroup(form, 400, 81, QString());
  Label47 = PlaceLabel(GroupBox3, 8, 16, SettingCaption("non-mage-people"));
  SpinEdit5 = PlaceSpinEdit(GroupBox3, 24, 36, 121, 0, 0, 0);
}

// In the order they are placed above, which is the race table's.
std::array<QRadioButton*, 9> TForm1::RaceButtons() const {
  return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
          RadioButton6, RadioButton7, RadioButton8, RadioButton9};
}
