#pragma once
// The planner's land fields ("Od :", "Do :", "Krok :", "Cílová rozloha :"):
// spin edits over the planner's lands that step by its default step.

#include <cstdint>

class QWidget;

namespace platform {
class TSpinEdit;
}

platform::TSpinEdit* PlannerLandField(QWidget* parent, std::int32_t minValue, std::int32_t value);
