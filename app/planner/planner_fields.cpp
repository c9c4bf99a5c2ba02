#include "planner_fields.h"

#include "platform/spin_edit.h"
#include "vocabulary/land_limits.h"

platform::TSpinEdit* PlannerLandField(QWidget* parent, std::int32_t minValue, std::int32_t value) {
  auto* field = new platform::TSpinEdit(parent);
  field->SetMinValue(minValue);
  field->SetMaxValue(quorvel::kLargestLand);
  field->SetIncrement(quorvel::kDefaultLandStep);
  field->SetValue(value);
  field->setFixedSize(110, 28);
  return field;
}
