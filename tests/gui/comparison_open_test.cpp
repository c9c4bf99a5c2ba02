// The way to the comparison: F3 and the main window's context menu, whose
// second entry it is, after the planner's; the result panel's menu has it
// too. It has the main window's look, and the main window stays as it was.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/planner/planner_launcher.h"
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

using testing_support::OpenComparison;

std::vector<QWidget*> ComparisonsOnScreen() {
  std::vector<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == QStringLiteral("Srovnání")) {
      found.push_back(window);
    }
  }
  return found;
}

QStringList EntriesOf(const QList<QAction*>& actions) {
  QStringList entries;
  for (const QAction* action : actions) entries.append(action->text());
  return entries;
}

TEST(ComparisonOpening, F3OpensOneComparisonAndTheMainWindowStaysWhereItIs) {
  TForm1 form;
  AttachCompanionWindows(form);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QRect before = form.frameGeometry();
  const QSize clientBefore(form.ClientWidth(), form.ClientHeight());

  // From a field of the main window, where the focus is as the player types.
  form.SpinEdit1->setFocus();
  QTest::keyClick(form.SpinEdit1, Qt::Key_F3);
  ASSERT_EQ(ComparisonsOnScreen().size(), 1u);
  QWidget* comparison = ComparisonsOnScreen().front();
  EXPECT_TRUE(comparison->isWindow());
  EXPECT_EQ(comparison->parentWidget(), &form);  // it belongs to the main window
  EXPECT_EQ(comparison, ComparisonLauncherOf(form)->Comparison());
  EXPECT_EQ(form.frameGeometry(), before);
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), clientBefore);
  EXPECT_EQ(GrowthPlannerLauncherOf(form)->Planner(), nullptr);  // F3 is not F2

  // A second F3 brings the same comparison back instead of opening another.
  comparison->hide();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_EQ(ComparisonsOnScreen(), std::vector<QWidget*>{comparison});
  EXPECT_EQ(form.frameGeometry(), before);
}

TEST(ComparisonOpening, TheContextMenusSecondEntryOpensItAfterThePlanners) {
  TForm1 form;
  AttachCompanionWindows(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect before = form.frameGeometry();

  // A right click on a caption of the main window.
  testing_support::RightClick(form.Label17);
  QMenu* menu = ComparisonLauncherOf(form)->ContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu, GrowthPlannerLauncherOf(form)->ContextMenu());  // one menu for both
  ASSERT_EVENTUALLY(menu->isVisible());
  EXPECT_EQ(EntriesOf(menu->actions()),
            (QStringList{QStringLiteral("Plán růstu…"), QStringLiteral("Srovnání…")}));

  menu->actions().at(1)->trigger();
  menu->close();
  EXPECT_EQ(ComparisonsOnScreen().size(), 1u);
  EXPECT_EQ(GrowthPlannerLauncherOf(form)->Planner(), nullptr);
  EXPECT_EQ(form.frameGeometry(), before);
}

TEST(ComparisonOpening, TheResultPanelsMenuHasItAfterThePlanner) {
  TForm1 form;
  AttachCompanionWindows(form);
  EXPECT_EQ(form.Panel1->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(EntriesOf(form.Panel1->actions()),
            (QStringList{QStringLiteral("Kopírovat výsledek"), QStringLiteral("Plán růstu…"),
                         QStringLiteral("Srovnání…")}));
  form.Panel1->actions().at(2)->trigger();
  EXPECT_EQ(ComparisonsOnScreen().size(), 1u);
}

TEST(ComparisonOpening, ClosingTheMainWindowClosesTheComparison) {
  TForm1 form;
  AttachCompanionWindows(form);
  form.show();
  ComparisonWindow& comparison = OpenComparison(form);
  ASSERT_TRUE(comparison.isVisible());
  form.close();
  EXPECT_FALSE(comparison.isVisible());
}

TEST(ComparisonOpening, HasTheMainWindowsLookAndCzechTexts) {
  TForm1 form;
  AttachComparison(form);
  ComparisonWindow& comparison = OpenComparison(form);
  EXPECT_EQ(comparison.windowTitle(), QStringLiteral("Srovnání"));
  EXPECT_EQ(comparison.palette().color(QPalette::Window), platform::clBlue());
  EXPECT_EQ(platform::FontColor(&comparison), platform::clWhite());
  EXPECT_EQ(comparison.font(), platform::WindowFont(13));
  QStringList kinds;
  for (const QRadioButton* button : comparison.KindButtons) kinds.append(button->text());
  EXPECT_EQ(kinds, (QStringList{QStringLiteral("Rasy"), QStringLiteral("Zařízení"),
                                QStringLiteral("Věda"), QStringLiteral("Všechno")}));
  EXPECT_EQ(comparison.ChosenKind(), quorvel::ComparisonKind::All);
  EXPECT_EQ(comparison.ComputeButton->text(), QStringLiteral("Spočítat"));
  EXPECT_EQ(comparison.CancelButton->text(), QStringLiteral("Zrušit"));
  EXPECT_EQ(comparison.SaveTableButton->text(), QStringLiteral("Uložit tabulku…"));
  // Nothing to cancel or save before a comparison.
  EXPECT_FALSE(comparison.CancelButton->isEnabled());
  EXPECT_FALSE(comparison.SaveTableButton->isEnabled());
  EXPECT_EQ(comparison.LastComparisonEnd(), std::nullopt);
}

}  // namespace
