// What a field shows is what a run computes with: a typed text that is no
// whole number, or one beyond the field's limits, is replaced by the value in
// use when the field loses the focus and when "Optimalizuj" starts a run.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

#include "row_names.h"

#include <atomic>
#include <memory>

#include "optimiser/locked_optimiser_inputs.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

// The settings mirror of the window, noting the land and the lairs that a
// run reads.
class ReadsNoted : public quorvel::LockedOptimiserInputs {
 public:
  quorvel::OptimiserSettings Current(quorvel::SettingRead read) const override {
    const quorvel::OptimiserSettings settings = LockedOptimiserInputs::Current(read);
    if (read == quorvel::SettingRead::Acres) acres = settings.Acres;
    if (read == quorvel::SettingRead::DragonLairs) lairs = settings.DragonLairs;
    return settings;
  }
  mutable std::atomic<std::int32_t> acres{-1};
  mutable std::atomic<std::int32_t> lairs{-1};
};

enum class Field { Land, Lairs };

struct TypedRow {
  const char* name;
  Field field;
  const char* typed;
  std::int32_t inUse;
};

QUORVEL_PRINT_ROWS_BY_NAME(TypedRow)

class TypedSetting : public testing::TestWithParam<TypedRow> {
 protected:
  void SetUp() override {
    form_.SpinEdit1->SetValue(10000);
    form_.SpinEdit2->SetValue(150);
    form_.UseRunSettings(reads_);
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    field_ = GetParam().field == Field::Land ? form_.SpinEdit1 : form_.SpinEdit2;
    field_->setFocus();
    ASSERT_EVENTUALLY(field_->hasFocus());
    field_->setText(QString::fromUtf8(GetParam().typed));
  }

  std::int32_t ReadByTheRun() const {
    return GetParam().field == Field::Land ? reads_->acres.load() : reads_->lairs.load();
  }

  QString InUse() const { return QString::number(GetParam().inUse); }

  testing_support::ScriptedDialogs dialogs_;
  TForm1 form_;
  std::shared_ptr<ReadsNoted> reads_ = std::make_shared<ReadsNoted>();
  platform::TSpinEdit* field_ = nullptr;
};

TEST_P(TypedSetting, ShowsTheValueInUseOnceTheFocusLeaves) {
  platform::TSpinEdit* other = field_ == form_.SpinEdit1 ? form_.SpinEdit2 : form_.SpinEdit1;
  other->setFocus();
  ASSERT_EVENTUALLY(!field_->hasFocus());
  EXPECT_EQ(field_->text(), InUse());
  EXPECT_EQ(field_->Value(), GetParam().inUse);
}

TEST_P(TypedSetting, ShowsTheValueTheRunComputesWithWhenOptimalizujIsPressed) {
  form_.BitBtn1->click();  // a click from the program leaves the focus where it is
  EXPECT_TRUE(field_->hasFocus());
  EXPECT_EQ(field_->text(), InUse());
  ASSERT_EVENTUALLY(!form_.Panel1->isHidden());
  EXPECT_EQ(ReadByTheRun(), GetParam().inUse);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EVENTUALLY(form_.RunsUnderWay() == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedSetting,
    testing::Values(TypedRow{"LandEmpty", Field::Land, "", 10000},
                    TypedRow{"LandMinusSignAlone", Field::Land, "-", 10000},
                    TypedRow{"LandWithCzechThousandsDot", Field::Land, "250.000", 10000},
                    TypedRow{"LandWithDecimals", Field::Land, "1.5", 10000},
                    TypedRow{"LandBeyondTheWholeNumbers", Field::Land, "99999999999", 10000},
                    TypedRow{"LandWithTwoSigns", Field::Land, "++5", 10000},
                    TypedRow{"LandLargestWholeNumber", Field::Land, "2147483647", 500000},
                    TypedRow{"LandBelowTheLimit", Field::Land, "9999", 10000},
                    TypedRow{"LairsWithDecimals", Field::Lairs, "1.5", 0},
                    TypedRow{"LairsEmpty", Field::Lairs, "", 0},
                    TypedRow{"LairsLargestWholeNumber", Field::Lairs, "2147483647", 1000},
                    TypedRow{"LairsNegative", Field::Lairs, "-3", 0}),
    testing_support::NamedAfterRow());

}  // namespace
