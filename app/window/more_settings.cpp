// "Další nastavení": the expanded layout with the right-hand column.

#include <QCheckBox>
#include <QPushButton>

#include "main_window.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/panel.h"

namespace {

constexpr int kFooterTop = 480;
constexpr int kWideButton = 242;
constexpr int kFooterStoredLeft = 251;
constexpr int kFooterShift = 182;

}  // namespace

void TForm1::MoveFooterToBottom() {
  for (platform::TLabel* footer : {Label19, Label43, Label44})
    footer->move(footer->x(), kFooterTop);
}

void TForm1::WidenButtons() {
  BitBtn1->resize(kWideButton, BitBtn1->height());
  BitBtn2->resize(kWideButton, BitBtn2->height());
  BitBtn2->move(BitBtn1->x() + BitBtn1->width(), BitBtn2->y());
}

void TForm1::BitBtn2Click(QObject*) {
  SetClientWidth(682);
  SetClientHeight(500);

  GroupBox1->show();
  GroupBox2->show();
  GroupBox3->show();
  BitBtn3->show();
  // The notice fills the empty lower area, unless a result is in view there.
  if (Panel1->isHidden()) Panel3->show();

  MoveFooterToBottom();
  WidenButtons();
  CheckBox6->show();
  CheckBox7->show();

  // The footer moves right with the wider window once only: its stored left
  // tells that it has not moved yet.
  if (Label19->x() == kFooterStoredLeft) {
    Label19->move(433, Label19->y());
    Label43->move(Label43->x() + kFooterShift, Label43->y());
    Label44->move(Label44->x() + kFooterShift, Label44->y());
  }
}
