// The check box for players at war with the makers.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QTest>

#include "platform/panel.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::ScriptedDialogs;

TEST(WarCheckBox, ShowsTwoMessagesInOrderThenClosesTheWindow) {
  TForm1 form;
  ScriptedDialogs dialogs;
  form.Panel1->show();  // as when a result is shown
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(8, form.CheckBox1->height() / 2));

  const std::vector<QString> expected{
      QStringLiteral("Nemáš šanci , lamáku :o) "),
      QStringLiteral("A vubec , co hrabeš na ten program , když válčíš proti mě ?")};
  EXPECT_EQ(dialogs.MessageTexts(), expected);
  EXPECT_EVENTUALLY(!form.isVisible());
}

}  // namespace
