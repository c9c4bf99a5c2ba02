/*
 * Turns control names held as text into widgets of a given form, and reads the shown text back
 * from a bare QWidget pointer. ControlNamed builds a name-to-pointer map from the form's own
 * members and throws on a name it lacks, while TextOf tries one widget kind after another until
 * one fits. A test table can therefore hold plain strings and pass the result of the first
 * function to the second. Neither function keeps state, and the widgets stay the form's own.
 */
#include "control_lookup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <stdexcept>

#include "platform/gauge.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"

namespace testing_support {

// Key and pointer come from the same token, so a misspelt member fails to compile. The expansion
// needs a variable called `form` in scope.
#define QV_CONTROL(name) \
  { #name, form.name }

QWidget* ControlNamed(const TForm1& form, const std::string& name) {
  const std::map<std::string, QWidget*> controls{
      {"Form", form.ClientArea()}, QV_CONTROL(Label1),       QV_CONTROL(Label2),
      QV_CONTROL(Label3),          QV_CONTROL(Label4),       QV_CONTROL(Label5),
      QV_CONTROL(Label6),          QV_CONTROL(Label7),       QV_CONTROL(Label8),
      QV_CONTROL(Label9),          QV_CONTROL(Label10),      QV_CONTROL(Label11),
      QV_CONTROL(Label12),         QV_CONTROL(Label13),      QV_CONTROL(Label14),
      QV_CONTROL(Label15),         QV_CONTROL(Label16),      QV_CONTROL(Label17),
      QV_CONTROL(Label18),         QV_CONTROL(Label19),      QV_CONTROL(Label20),
      QV_CONTROL(Label21),         QV_CONTROL(Label22),      QV_CONTROL(Label23),
      QV_CONTROL(Label24),         QV_CONTROL(Label25),      QV_CONTROL(Label26),
      QV_CONTROL(Label27),         QV_CONTROL(Label28),      QV_CONTROL(Label29),
      QV_CONTROL(Label30),         QV_CONTROL(Label31),      QV_CONTROL(Label32),
      QV_CONTROL(Label33),         QV_CONTROL(Label34),      QV_CONTROL(Label35),
      QV_CONTROL(Label36),         QV_CONTROL(Label37),      QV_CONTROL(Label38),
      QV_CONTROL(Label39),         QV_CONTROL(Label40),      QV_CONTROL(Label41),
      QV_CONTROL(Label42),         QV_CONTROL(Label43),      QV_CONTROL(Label44),
      QV_CONTROL(Label45),         QV_CONTROL(Label46),      QV_CONTROL(Label47),
      QV_CONTROL(Label48),         QV_CONTROL(Label49),      QV_CONTROL(SpinEdit1),
      QV_CONTROL(SpinEdit2),       QV_CONTROL(SpinEdit3),    QV_CONTROL(SpinEdit4),
      QV_CONTROL(SpinEdit5),       QV_CONTROL(CheckBox1),    QV_CONTROL(CheckBox2),
      QV_CONTROL(CheckBox3),       QV_CONTROL(CheckBox4),    QV_CONTROL(CheckBox5),
      QV_CONTROL(CheckBox6),       QV_CONTROL(CheckBox7),    QV_CONTROL(RadioButton1),
      QV_CONTROL(RadioButton2),    QV_CONTROL(RadioButton3), QV_CONTROL(RadioButton4),
      QV_CONTROL(RadioButton5),    QV_CONTROL(RadioButton6), QV_CONTROL(RadioButton7),
      QV_CONTROL(RadioButton8),    QV_CONTROL(RadioButton9), QV_CONTROL(BitBtn1),
      QV_CONTROL(BitBtn2),         QV_CONTROL(BitBtn3),      QV_CONTROL(GroupBox1),
      QV_CONTROL(GroupBox2),       QV_CONTROL(GroupBox3),    QV_CONTROL(Panel1),
      QV_CONTROL(Panel2),          QV_CONTROL(Panel3),       QV_CONTROL(Gauge1),
  };
  // A const map has no operator[], which would otherwise add a null entry for an unknown name.
  const auto found = controls.find(name);
  // Throwing names the wrong table entry, where a null pointer would fail later and say less.
  if (found == controls.end()) throw std::invalid_argument("no control named " + name);
  return found->second;
}

#undef QV_CONTROL

// Both kinds of cast turn null into null, so a null control falls through to the empty string.
QString TextOf(const QWidget* control) {
  if (const auto* label = dynamic_cast<const platform::TLabel*>(control)) return label->Caption();
  if (const auto* panel = dynamic_cast<const platform::TPanel*>(control)) return panel->Caption();
  if (const auto* group = dynamic_cast<const platform::TGroupBox*>(control)) {
    return group->Caption();
  }
  // Push buttons, check boxes and radio buttons all derive from QAbstractButton, so one branch
  // serves them.
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
  // A control of no listed kind looks the same as one with an empty text.
  return QString();
}

}  // namespace testing_support
