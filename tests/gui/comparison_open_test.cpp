// What the comparison offers when it opens: "Srovnat :" with its four kinds,
// every variant chosen. The way to it and its look, which it shares with the
// other windows beside the main one: companion_open_test.cpp.

#include <gtest/gtest.h>
#include <QRadioButton>

#include "comparison_fixture.h"
#include "platform/control_colours.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

TEST(ComparisonOpening, ItsChoiceOffersTheFourKindsWithEveryVariantChosen) {
  TForm1 form;
  AttachComparison(form);
  ComparisonWindow& comparison = testing_support::OpenComparison(form);
  QStringList kinds;
  for (const QRadioButton* button : comparison.KindButtons) kinds.append(button->text());
  EXPECT_EQ(kinds, (QStringList{QStringLiteral("Rasy"), QStringLiteral("Zařízení"),
                                QStringLiteral("Věda"), QStringLiteral("Všechno")}));
  EXPECT_EQ(comparison.ChosenKind(), quorvel::ComparisonKind::All);
}

}  // namespace
