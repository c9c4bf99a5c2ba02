#pragma once
// The plain colours the window's controls are expected to show, named once
// for every test that looks at them.

#include <QColor>

namespace testing_support::colours {

inline const QColor kBlue(0, 0, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGrey(128, 128, 128);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);

}  // namespace testing_support::colours
