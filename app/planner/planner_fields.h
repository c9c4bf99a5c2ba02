#pragma once
// The planner's land fields ("Od :", "Do :", "Krok :", "Cílová rozloha :"):
// spin edits over the planner's lands that step by its default step and keep
// what the player typed, so that the planner can say what is wrong with it.

#include <cstdint>

class QAbstractButton;
class QWidget;

namespace platform {
class TSpinEdit;
}

platform::TSpinEdit* PlannerLandField(QWidget* parent, std::int32_t minValue, std::int32_t value);

// Enter (also the keypad's) in the field presses the button, as a form's
// default button takes Enter; the field itself only beeps at Enter.
void PressOnEnter(platform::TSpinEdit& field, QAbstractButton& button);
