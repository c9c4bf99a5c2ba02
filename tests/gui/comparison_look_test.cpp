// What the comparison lets a player see: the power's change in colour, a
// gain apart from a loss, readable on its cell (4.5:1 or more) and signed,
// so that the colour is never needed to read it; the player's own row in
// bold and uncoloured; the bars on the window's blue at 3:1 or more, gains
// right of 0 and losses left; and the figures in the player's locale, the
// saved table in the command line's form.

#include <gtest/gtest.h>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

#include "app/companion/chart_look.h"
#include "app/comparison/comparison_chart.h"
#include "app/comparison/comparison_table.h"
#include "chart_texts.h"
#include "comparison_fixture.h"
#include "contrast_ratio.h"
#include "formats/comparison_rows.h"
#include "locale_environment.h"
#include "planner_fixture.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"
#include "session_locale.h"
#include "window_fixture.h"

namespace {

using testing_support::ContrastRatio;
using testing_support::OpenComparison;

// The line of the table whose row has the change's sign, -1 when none has.
int LineWithChange(const ComparisonTableModel& table, int sign) {
  for (int line = 0; line < table.rowCount(); ++line) {
    const auto& change = table.RowOnLine(line).PowerChange;
    if (change && (*change > 0 ? 1 : *change < 0 ? -1 : 0) == sign) return line;
  }
  return -1;
}

// The pixel of the cell's picture that stands out most from the cell's
// background: a stroke of its text.
QColor StrongestInk(QTableView& view, int line, int column) {
  const QRect cell = view.visualRect(view.model()->index(line, column));
  const QImage picture = view.viewport()->grab(cell).toImage();
  const QColor background = view.palette().color(QPalette::Base);
  QColor strongest = background;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (ContrastRatio(pixel, background) > ContrastRatio(strongest, background)) {
        strongest = pixel;
      }
    }
  }
  return strongest;
}

// A gub of 500,000 acres without canals and norak: building them back is a
// gain, other races mostly a loss.
class ComparisonLook : public testing::Test {
 protected:
  void SetUp() override {
    AttachComparison(form_);
    form_.SpinEdit1->SetValue(500000);
    form_.CheckBox2->setChecked(false);
    form_.CheckBox3->setChecked(false);
    comparison_ = &OpenComparison(form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(comparison_));
    testing_support::CompareAll(*comparison_);
    QCoreApplication::processEvents();
  }

  TForm1 form_;
  ComparisonWindow* comparison_ = nullptr;
};

TEST_F(ComparisonLook, TheChangeIsColouredReadablyAGainApartFromALossAndKeepsItsSign) {
  const ComparisonTableModel& table = *comparison_->TableModel;
  const int gain = LineWithChange(table, 1);
  const int loss = LineWithChange(table, -1);
  ASSERT_GE(gain, 0);
  ASSERT_GE(loss, 0);
  const QColor cell = comparison_->Table->palette().color(QPalette::Base);
  for (const int column : {2, 3}) {
    const QColor gainInk =
        table.data(table.index(gain, column), Qt::ForegroundRole).value<QColor>();
    const QColor lossInk =
        table.data(table.index(loss, column), Qt::ForegroundRole).value<QColor>();
    EXPECT_EQ(gainInk, GainColour());
    EXPECT_EQ(lossInk, LossColour());
    EXPECT_NE(gainInk, lossInk);
    EXPECT_GE(ContrastRatio(gainInk, cell), testing_support::kTextContrast);
    EXPECT_GE(ContrastRatio(lossInk, cell), testing_support::kTextContrast);
    // The sign says it too.
    EXPECT_TRUE(table.data(table.index(gain, column)).toString().startsWith(u'+')) << column;
    EXPECT_TRUE(table.data(table.index(loss, column)).toString().startsWith(u'-')) << column;
  }
}

TEST_F(ComparisonLook, TheColouredChangeIsDrawnSoOnItsCell) {
  const ComparisonTableModel& table = *comparison_->TableModel;
  QTableView& view = *comparison_->Table;
  const QColor cell = view.palette().color(QPalette::Base);
  const QColor gainInk = StrongestInk(view, LineWithChange(table, 1), 2);
  const QColor lossInk = StrongestInk(view, LineWithChange(table, -1), 2);
  EXPECT_GE(ContrastRatio(gainInk, cell), testing_support::kTextContrast)
      << gainInk.name().toStdString();
  EXPECT_GE(ContrastRatio(lossInk, cell), testing_support::kTextContrast)
      << lossInk.name().toStdString();
  EXPECT_GT(gainInk.green(), gainInk.red()) << gainInk.name().toStdString();
  EXPECT_GT(lossInk.red(), lossInk.green()) << lossInk.name().toStdString();
}

TEST_F(ComparisonLook, ThePlayersOwnRowIsBoldUncolouredAndAtZeroInTheChart) {
  const ComparisonTableModel& table = *comparison_->TableModel;
  int own = -1;
  for (int line = 0; line < table.rowCount(); ++line) {
    if (table.RowOnLine(line).IsOwn()) own = line;
  }
  ASSERT_GE(own, 0);
  EXPECT_EQ(table.data(table.index(own, 0)).toString(), QStringLiteral("Tvoje nastavení"));
  EXPECT_TRUE(table.data(table.index(own, 1), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(table.data(table.index(own, 2), Qt::ForegroundRole).isValid());
  EXPECT_EQ(table.data(table.index(own, 2)).toString(), QStringLiteral("0"));
  EXPECT_EQ(comparison_->Chart->Labels().at(own), QStringLiteral("Tvoje nastavení"));
  EXPECT_EQ(comparison_->Chart->Changes().at(static_cast<std::size_t>(own)), 0);
}

TEST_F(ComparisonLook, TheBarsStandOutOnTheBlueGainsRightOfZeroLossesLeft) {
  ComparisonChart& chart = *comparison_->Chart;
  for (QBarSet* bars : {chart.Gains, chart.Losses}) {
    EXPECT_GE(ContrastRatio(bars->color(), platform::clBlue()), testing_support::kGraphicsContrast)
        << bars->label().toStdString();
  }
  EXPECT_NE(chart.Gains->color(), chart.Losses->color());
  for (int i = 0; i < chart.Gains->count(); ++i) {
    EXPECT_GE(chart.Gains->at(i), 0) << i;
    EXPECT_LE(chart.Losses->at(i), 0) << i;
    EXPECT_TRUE(chart.Gains->at(i) == 0 || chart.Losses->at(i) == 0) << i;  // one bar a row
  }
  EXPECT_LT(chart.ChangeAxis->min(), 0);
  EXPECT_GT(chart.ChangeAxis->max(), 0);
}

TEST_F(ComparisonLook, EveryBarIsNamedWholeLeftOfItsAxisAtTheWindowsTextSize) {
  ComparisonChart& chart = *comparison_->Chart;
  const QRectF plot = chart.chart()->plotArea();
  const auto& labels = chart.LabelItems();
  ASSERT_EQ(labels.size(), 15u);  // the most a comparison has
  const qreal room = plot.height() / static_cast<qreal>(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QRectF box = labels[i]->sceneBoundingRect();
    EXPECT_EQ(labels[i]->font().pixelSize(), 13) << i;
    EXPECT_GE(box.left(), 0) << i;  // not cut off at the chart's edge
    EXPECT_LE(box.right(), plot.left()) << i;
    // Beside its own bar, and apart from the next name.
    const qreal middle = plot.top() + room * (static_cast<qreal>(i) + 0.5);
    EXPECT_NEAR(box.center().y(), middle, 1) << i;
    if (i > 0) {
      EXPECT_FALSE(box.intersects(labels[i - 1]->sceneBoundingRect())) << i;
    }
  }
}

// The rows of a comparison as they come: the player's own alone first,
// then a variant that changes the power by millions.
TEST(ComparisonChartAxis, AWideChangeAfterTheOwnRowAloneIsTickedAtItsOwnStep) {
  ComparisonChart chart;
  chart.resize(900, 400);
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  quorvel::RunOutcome own;
  own.Result.BestPower = 16239167;
  quorvel::RunOutcome giant;
  giant.Result.BestPower = 10862959;
  quorvel::GubSettings obr;
  obr.Race = quorvel::Race::Obr;
  const std::vector<quorvel::ComparisonRow> rows{
      quorvel::MakeComparisonRow(0, quorvel::GubSettings{}, own, own),
      quorvel::MakeComparisonRow(1, obr, giant, own)};
  chart.ShowRows({&rows[0]}, rows[0].Settings);
  QCoreApplication::processEvents();
  // Under the step of the narrow range before, the wide one would have
  // millions of ticks.
  chart.ShowRows({&rows[0], &rows[1]}, rows[0].Settings);
  QCoreApplication::processEvents();
  const QList<qreal> ticks = TickValues(*chart.ChangeAxis);
  EXPECT_EQ(std::vector<qreal>(ticks.begin(), ticks.end()),
            (std::vector<qreal>{-4000000, -2000000, 0}));
  EXPECT_LT(chart.ChangeAxis->min(), -5376208);
  EXPECT_GT(chart.ChangeAxis->max(), 0);
  EXPECT_EQ(chart.Changes(), (std::vector<qreal>{0, -5376208}));
}

class ComparisonUnderLocale : public quorvel::testing_support::SessionLocaleTest {
 protected:
  ComparisonWindow& ComparedAt500000() {
    AttachComparison(form_);
    form_.SpinEdit1->SetValue(500000);
    form_.CheckBox2->setChecked(false);
    ComparisonWindow& comparison = OpenComparison(form_);
    testing_support::CompareAll(comparison, quorvel::ComparisonKind::Facilities);
    return comparison;
  }

  TForm1 form_;
};

// A narrow no-break space, with which Czech groups thousands.
const QString kCzechGroup = QString(QChar(0x202F));

TEST_F(ComparisonUnderLocale, CzechGroupsDigitsAndWritesThePercentWithAComma) {
  ASSERT_EQ(quorvel::testing_support::CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  ComparisonWindow& comparison = ComparedAt500000();
  const ComparisonTableModel& table = *comparison.TableModel;
  const int gain = LineWithChange(table, 1);
  ASSERT_GE(gain, 0);
  const quorvel::ComparisonRow& row = table.RowOnLine(gain);
  const QString power = table.data(table.index(gain, 1)).toString();
  EXPECT_EQ(QString(power).remove(kCzechGroup), QString::number(row.Outcome.Result.BestPower));
  EXPECT_EQ(power.count(kCzechGroup), 2) << power.toStdString();
  const QString change = table.data(table.index(gain, 2)).toString();
  EXPECT_TRUE(change.startsWith(u'+'));
  EXPECT_EQ(QString(change).remove(kCzechGroup),
            QStringLiteral("+") + QString::number(*row.PowerChange));
  const QString percent = table.data(table.index(gain, 3)).toString();
  EXPECT_TRUE(percent.contains(u',')) << percent.toStdString();
  std::string withAComma = quorvel::PercentField(row);
  std::replace(withAComma.begin(), withAComma.end(), '.', ',');
  EXPECT_EQ(percent.toStdString(), withAComma);
}

// The axis of changes counts as the table does.
TEST_F(ComparisonUnderLocale, CzechGroupsTheDigitsOfTheChangesAxis) {
  ASSERT_EQ(quorvel::testing_support::CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  ComparisonWindow& comparison = ComparedAt500000();
  QCoreApplication::processEvents();
  const QStringList labels = comparison.Chart->ChangeAxis->categoriesLabels();
  ASSERT_GE(labels.size(), 2);
  const QStringList drawn = testing_support::DrawnTexts(*comparison.Chart);
  for (const QString& label : labels) {
    const QList<qreal> ticks = TickValues(*comparison.Chart->ChangeAxis);
    const qreal tick = ticks[labels.indexOf(label)];
    EXPECT_EQ(QString(label).remove(kCzechGroup), QString::number(static_cast<qint64>(tick)));
    if (std::abs(tick) >= 1000) {
      EXPECT_TRUE(label.contains(kCzechGroup)) << label.toStdString();
    }
    EXPECT_TRUE(drawn.contains(testing_support::AsDrawn(label))) << label.toStdString();
  }
}

TEST_F(ComparisonUnderLocale, CzechSavesTheTableInTheCommandLinesForm) {
  ASSERT_EQ(quorvel::testing_support::CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  ComparisonWindow& comparison = ComparedAt500000();
  paths.Answer(folder.filePath(QStringLiteral("srovnani.csv")));
  comparison.SaveTableButton->click();
  const std::string saved =
      testing_support::FileBytes(folder.filePath(QStringLiteral("srovnani.csv")));
  EXPECT_EQ(saved, quorvel::ComparisonCsv(comparison.Rows()));
  EXPECT_EQ(saved.find("\u202F"), std::string::npos);
  EXPECT_NE(saved.find(",+"), std::string::npos);  // the percent with a full stop, after a comma
}

TEST_F(ComparisonUnderLocale, CUtf8WritesPlainDigitsAndAFullStop) {
  SwitchTo("C.UTF-8");
  ComparisonWindow& comparison = ComparedAt500000();
  const ComparisonTableModel& table = *comparison.TableModel;
  const int gain = LineWithChange(table, 1);
  ASSERT_GE(gain, 0);
  const quorvel::ComparisonRow& row = table.RowOnLine(gain);
  EXPECT_EQ(table.data(table.index(gain, 1)).toString(),
            QString::number(row.Outcome.Result.BestPower));
  EXPECT_EQ(table.data(table.index(gain, 3)).toString().toStdString(), quorvel::PercentField(row));
}

}  // namespace
