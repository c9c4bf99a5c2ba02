// The two switches that bring the preset counts into play.

#include <QCheckBox>

#include "main_window.h"
#include "platform/control_colours.h"
#include "platform/group_box.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"

void TForm1::SetPresetGroupEnabled(platform::TGroupBox* group,
                                   std::initializer_list<platform::TSpinEdit*> fields,
                                   bool enabled) {
  // The group's labels and fields take its font colour; grey on grey says
  // that the counts do not count. The values stay as they are. A greyed
  // field takes no input, and Tab passes it by on the way round to the run;
  // a click still reaches it (its arrows beep).
  platform::SetFontColor(group, enabled ? platform::clWhite() : platform::clGray());
  for (platform::TSpinEdit* field : fields) {
    field->SetColor(enabled ? platform::clWindow() : platform::clGray());
    field->setReadOnly(!enabled);
    field->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TForm1::CheckBox6Click(QObject*) {
  SetPresetGroupEnabled(GroupBox2, {SpinEdit3, SpinEdit4}, CheckBox6->isChecked());
}

void TForm1::CheckBox7Click(QObject*) {
  SetPresetGroupEnabled(GroupBox3, {SpinEdit5}, CheckBox7->isChecked());
}
