#pragma once
// The window's icon: a 32 × 32 picture in the sixteen standard colours.

#include <QIcon>

QIcon QuorvelIcon();
