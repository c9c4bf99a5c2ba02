#pragma once
// Finds a control of the window by its name, and reads what it shows, for
// tables that list controls by name.

#include <QString>
#include <QWidget>
#include <string>

#include "app/window/main_window.h"

namespace testing_support {

// The control of that name; "Form" is the window's client area.
QWidget* ControlNamed(const TForm1& form, const std::string& name);

// The text a control shows: a label's or a panel's caption, a button's or a
// box's text, a spin edit's text, a group's title.
QString TextOf(const QWidget* control);

}  // namespace testing_support
