// The planner's range as the player types it: its fields keep what was
// typed when the focus leaves them, "Spočítat" with anything that is no
// valid range says "Chybné zadání , zadej znova !" and starts nothing, and
// Enter in a field presses "Spočítat".

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

#include "app/planner/build_next_panel.h"
#include "planner_fixture.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;
using FieldOf = platform::TSpinEdit* PlannerWindow::*;

const QString kRefusal = QStringLiteral("Chybné zadání , zadej znova !");

// The planner shown and active, as the player has it in front of them.
class PlannerInFront : public testing::Test {
 protected:
  void SetUp() override {
    AttachGrowthPlanner(form_);
    planner_ = &OpenPlanner(form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(planner_));
  }

  void Focus(QWidget* field) {
    field->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(field->hasFocus());
  }

  // Types over the field's text with the keyboard, or puts a text no key
  // could type (pasted, say) there, then leaves the field with Tab.
  void TypeAndLeave(platform::TSpinEdit* field, const QString& text) {
    ASSERT_NO_FATAL_FAILURE(Focus(field));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    if (field->text() != text) field->setText(text);  // letters: as if pasted
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EVENTUALLY(!field->hasFocus());
  }

  testing_support::ScriptedDialogs dialogs_;
  TForm1 form_;
  PlannerWindow* planner_ = nullptr;
};

struct TypedRow {
  const char* name;
  FieldOf field;
  const char* typed;
};

QUORVEL_PRINT_ROWS_BY_NAME(TypedRow)

class PlannerTypedRange : public PlannerInFront, public testing::WithParamInterface<TypedRow> {};

TEST_P(PlannerTypedRange, KeepsWhatWasTypedAndRefusesItOnSpocitat) {
  platform::TSpinEdit* field = planner_->*GetParam().field;
  ASSERT_NO_FATAL_FAILURE(TypeAndLeave(field, QString::fromUtf8(GetParam().typed)));
  EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().typed));

  planner_->ComputeButton->click();
  EXPECT_FALSE(planner_->Runs().UnderWay());
  EXPECT_EQ(planner_->Runs().LastEnd(), std::nullopt);
  EXPECT_TRUE(planner_->Rows().empty());
  EXPECT_EQ(dialogs_.MessageTexts(), std::vector<QString>{kRefusal});
  EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PlannerTypedRange,
    testing::Values(TypedRow{"StepOfZero", &PlannerWindow::StepEdit, "0"},
                    TypedRow{"FromBelowTheSmallestLand", &PlannerWindow::FromEdit, "5000"},
                    TypedRow{"FromNoNumber", &PlannerWindow::FromEdit, "abc"},
                    TypedRow{"ToBeyondTheLargestLand", &PlannerWindow::ToEdit, "600000"},
                    TypedRow{"FromAboveTo", &PlannerWindow::FromEdit, "90000"}),
    testing_support::NamedAfterRow());

TEST_F(PlannerInFront, TheTargetFieldKeepsWhatWasTypedToo) {
  platform::TSpinEdit* target = planner_->BuildNext->TargetEdit;
  ASSERT_NO_FATAL_FAILURE(TypeAndLeave(target, QStringLiteral("5000")));
  EXPECT_EQ(target->text(), QStringLiteral("5000"));
}

TEST_F(PlannerInFront, EnterInAFieldPressesSpocitat) {
  ASSERT_NO_FATAL_FAILURE(TypeAndLeave(planner_->FromEdit, QStringLiteral("10000")));
  ASSERT_NO_FATAL_FAILURE(TypeAndLeave(planner_->ToEdit, QStringLiteral("12000")));
  ASSERT_NO_FATAL_FAILURE(Focus(planner_->StepEdit));
  QTest::keyClick(planner_->StepEdit, Qt::Key_Return);
  ASSERT_TRUE(planner_->Runs().UnderWay());
  ASSERT_EVENTUALLY(!planner_->Runs().UnderWay());
  EXPECT_EQ(planner_->Rows().size(), 3u);
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(PlannerInFront, TheKeypadsEnterWithABadRangeIsRefused) {
  ASSERT_NO_FATAL_FAILURE(TypeAndLeave(planner_->StepEdit, QStringLiteral("0")));
  ASSERT_NO_FATAL_FAILURE(Focus(planner_->FromEdit));
  QTest::keyClick(planner_->FromEdit, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(planner_->Runs().UnderWay());
  EXPECT_EQ(dialogs_.MessageTexts(), std::vector<QString>{kRefusal});
}

}  // namespace
