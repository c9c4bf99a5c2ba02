#pragma once
// Where a window beside the main window takes its settings from: the main
// window's settings at the moment they are asked for (when the player
// presses "Spočítat"), with the race and facilities that name them. The
// window knows the main window only through this and as a widget to belong
// to.

#include <functional>

#include "optimiser/gub_settings.h"

using SettingsSource = std::function<quorvel::GubSettings()>;
