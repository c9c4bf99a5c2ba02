/*
 * Makes a spin field owned by its parent widget, with the caller's lower bound and start value and
 * the largest land on top.
 */
#include "planner_fields.h"

#include "planner_limits.h"
#include "platform/spin_edit.h"

platform::TSpinEdit* PlannerLandField(QWidget* parent, std::int32_t minValue, std::int32_t value) {
  auto* field = new platform::TSpinEdit(parent);
  field->SetMinValue(minValue);
  field->SetMaxValue(planner::kLargestLand);
  field->SetIncrement(planner::kDefaultStep);
  field->SetValue(value);
  field->setFixedSize(110, 28);
  return field;
}
