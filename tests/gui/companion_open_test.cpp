// The way to each window beside the main window, written once for all of
// them: its key anywhere in the main window, its entry in the main window's
// context menu and in the result panel's, one window however often it is
// asked for, closing with the main window, and the main window's look with
// Czech texts. The main window stays as it was.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "companion_windows.h"
#include "platform/control_colours.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/system_colours.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::MainWindowWithCompanions;

QStringList EntriesOf(const QList<QAction*>& actions) {
  QStringList entries;
  for (const QAction* action : actions) entries.append(action->text());
  return entries;
}

template <class Traits>
class CompanionOpening : public MainWindowWithCompanions {};

TYPED_TEST_SUITE(CompanionOpening, companion::Windows);

TYPED_TEST(CompanionOpening, ItsKeyOpensOneWindowAndTheMainWindowStaysWhereItIs) {
  TForm1& form = this->form_;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QRect before = form.frameGeometry();
  const QSize clientBefore(form.ClientWidth(), form.ClientHeight());

  // From a field of the main window, where the focus is as the player types.
  form.SpinEdit1->setFocus();
  QTest::keyClick(form.SpinEdit1, TypeParam::kKey);
  ASSERT_EQ(testing_support::VisibleWindowsTitled(QString::fromUtf8(TypeParam::kTitle)).size(), 1u);
  QWidget* window =
      testing_support::VisibleWindowsTitled(QString::fromUtf8(TypeParam::kTitle)).front();
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), &form);  // it belongs to the main window
  EXPECT_EQ(window, TypeParam::Opened(form));
  EXPECT_EQ(form.frameGeometry(), before);
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), clientBefore);
  EXPECT_EQ(TypeParam::OtherOpened(form), nullptr);  // one key, one window

  // A second press, on the window itself, brings the same window back
  // instead of opening another.
  window->hide();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, TypeParam::kKey);
  EXPECT_EQ(testing_support::VisibleWindowsTitled(QString::fromUtf8(TypeParam::kTitle)),
            std::vector<QWidget*>{window});
  EXPECT_EQ(form.frameGeometry(), before);
}

TYPED_TEST(CompanionOpening, ItsEntryInTheOneContextMenuOpensIt) {
  TForm1& form = this->form_;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect before = form.frameGeometry();

  // A right click on a caption of the main window.
  testing_support::RightClick(form.Label17);
  QMenu* menu = TypeParam::ContextMenu(form);
  ASSERT_NE(menu, nullptr);
  // One menu for both windows, the planner's entry first.
  EXPECT_EQ(menu, LauncherOf<PlannerWindow>(form)->ContextMenu());
  EXPECT_EQ(menu, LauncherOf<ComparisonWindow>(form)->ContextMenu());
  ASSERT_EVENTUALLY(menu->isVisible());
  EXPECT_EQ(EntriesOf(menu->actions()),
            (QStringList{QStringLiteral("Plán růstu…"), QStringLiteral("Srovnání…")}));

  menu->actions().at(TypeParam::kMenuPlace)->trigger();
  menu->close();
  EXPECT_EQ(testing_support::VisibleWindowsTitled(QString::fromUtf8(TypeParam::kTitle)).size(), 1u);
  EXPECT_EQ(TypeParam::OtherOpened(form), nullptr);
  EXPECT_EQ(form.frameGeometry(), before);
}

TYPED_TEST(CompanionOpening, TheResultPanelsMenuHasItAfterCopyingTheResult) {
  TForm1& form = this->form_;
  EXPECT_EQ(form.Panel1->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(EntriesOf(form.Panel1->actions()),
            (QStringList{QStringLiteral("Kopírovat výsledek"), QStringLiteral("Plán růstu…"),
                         QStringLiteral("Srovnání…")}));
  form.Panel1->actions().at(1 + TypeParam::kMenuPlace)->trigger();
  EXPECT_EQ(testing_support::VisibleWindowsTitled(QString::fromUtf8(TypeParam::kTitle)).size(), 1u);
}

TYPED_TEST(CompanionOpening, ClosingTheMainWindowClosesIt) {
  TForm1& form = this->form_;
  form.show();
  QWidget& window = TypeParam::Open(form);
  ASSERT_TRUE(window.isVisible());
  form.close();
  EXPECT_FALSE(window.isVisible());
}

TYPED_TEST(CompanionOpening, HasTheMainWindowsLookAndCzechTexts) {
  auto& window = TypeParam::Open(this->form_);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8(TypeParam::kTitle));
  EXPECT_EQ(window.palette().color(QPalette::Window), platform::clBlue());
  EXPECT_EQ(platform::FontColor(&window), platform::clWhite());
  EXPECT_EQ(window.font(), platform::WindowFont(13));
  EXPECT_EQ(window.ComputeButton->text(), QStringLiteral("Spočítat"));
  EXPECT_EQ(window.CancelButton->text(), QStringLiteral("Zrušit"));
  // Nothing to cancel or save before the first run.
  EXPECT_FALSE(window.CancelButton->isEnabled());
  for (const auto& save : TypeParam::Saves()) {
    QPushButton* button = window.*save.button;
    EXPECT_EQ(button->text(), QString::fromUtf8(save.buttonCaption));
    EXPECT_FALSE(button->isEnabled()) << save.buttonCaption;
  }
  EXPECT_FALSE(window.Runs().UnderWay());
  EXPECT_EQ(window.Runs().LastEnd(), std::nullopt);
}

}  // namespace
