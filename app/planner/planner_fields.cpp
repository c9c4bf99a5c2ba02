#include "planner_fields.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

#include "platform/spin_edit.h"
#include "settings/land_limits.h"

namespace {

class EnterPressesButton : public QObject {
 public:
  EnterPressesButton(QObject* field, QAbstractButton& button) : QObject(field), button_(button) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter with Ctrl, Shift or Alt is another command, and a held key
    // presses once.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!key->isAutoRepeat()) button_.click();
    return true;
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

platform::TSpinEdit* PlannerLandField(QWidget* parent, std::int32_t minValue, std::int32_t value) {
  auto* field = new platform::TSpinEdit(parent);
  field->SetMinValue(minValue);
  field->SetMaxValue(quorvel::kLargestLand);
  field->SetIncrement(quorvel::kDefaultLandStep);
  field->SetValue(value);
  // "Spočítat" checks the range and says what is wrong: a field that put
  // a limit in place of a step of 0 or of 600000 would start a plan the
  // player never asked for.
  field->SetShowsValueInUseOnLeave(false);
  field->setFixedSize(110, 28);
  return field;
}

void PressOnEnter(platform::TSpinEdit& field, QAbstractButton& button) {
  field.installEventFilter(new EnterPressesButton(&field, button));
}
