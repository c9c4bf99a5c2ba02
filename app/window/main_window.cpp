#include "main_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"

TForm1* Form1 = nullptr;

namespace {

using Handler = void (TForm1::*)(QObject*);

constexpr int kFooterTickMilliseconds = 100;

}  // namespace

TForm1::TForm1() {
  setWindowTitle(QStringLiteral("Kvornová Optimalizace Magický Síly"));
  SetColor(platform::clBlue());
  SetFontColor(platform::clWhite());
  setFont(platform::WindowFont(13));
  move(205, 109);

  BuildTopArea();
  BuildRightColumn();
  BuildResultPanel();
  BuildProgressPanel();
  BuildNoticePanel();
  StackLowerPanels();
  BuildResultCopy();

  // Running from now on; its ticks are handled once the event loop runs.
  Timer1 = new QTimer(this);
  Timer1->setInterval(kFooterTickMilliseconds);
  Timer1->start();

  BindEvents();
  ReportSettingChanges();
  SetTabOrder();
  RunSettings = std::make_shared<quorvel::LockedOptimiserInputs>();
  connect(this, &TForm1::settingsChanged, this, &TForm1::PublishSettings);

  Form1 = this;
  FormCreate(this);
  PublishSettings();
}

TForm1::~TForm1() {
  // Before any control goes: a run still under way hands nothing more over.
  Runs.StopAll();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BindEvents() {
  const auto onClick = [this](QPushButton* button, Handler handler) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
  };
  onClick(BitBtn1, &TForm1::BitBtn1Click);
  onClick(BitBtn2, &TForm1::BitBtn2Click);
  onClick(BitBtn3, &TForm1::BitBtn3Click);

  // A check box's click is any change of its state, also one made by the
  // program.
  const std::array<std::pair<QCheckBox*, Handler>, 7> boxes{{
      {CheckBox1, &TForm1::CheckBox1Click},
      {CheckBox2, &TForm1::CheckBox2Click},
      {CheckBox3, &TForm1::CheckBox3Click},
      {CheckBox4, &TForm1::CheckBox4Click},
      {CheckBox5, &TForm1::CheckBox5Click},
      {CheckBox6, &TForm1::CheckBox6Click},
      {CheckBox7, &TForm1::CheckBox7Click},
  }};
  for (const auto& [box, handler] : boxes) {
    connect(box, &QCheckBox::toggled, this,
            [this, box = box, handler = handler] { (this->*handler)(box); });
  }

  // A radio button's click is its becoming selected, and each button's
  // handler is the one of its number. Only the selected one is a tab stop;
  // the arrow keys move the selection within the group.
  constexpr std::array<Handler, 9> raceClicks{
      &TForm1::RadioButton1Click, &TForm1::RadioButton2Click, &TForm1::RadioButton3Click,
      &TForm1::RadioButton4Click, &TForm1::RadioButton5Click, &TForm1::RadioButton6Click,
      &TForm1::RadioButton7Click, &TForm1::RadioButton8Click, &TForm1::RadioButton9Click};
  const std::array<QRadioButton*, 9> races = RaceButtons();
  for (std::size_t i = 0; i < races.size(); ++i) {
    QRadioButton* button = races[i];
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    connect(button, &QRadioButton::toggled, this,
            [this, button, handler = raceClicks[i]](bool selected) {
              button->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
              if (selected) (this->*handler)(button);
            });
  }

  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
}

void TForm1::ReportSettingChanges() {
  for (platform::TSpinEdit* field : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5}) {
    connect(field, &QLineEdit::textChanged, this, &TForm1::settingsChanged);
  }
  for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7}) {
    connect(box, &QCheckBox::toggled, this, &TForm1::settingsChanged);
  }
  for (QRadioButton* button : RaceButtons()) {
    connect(button, &QRadioButton::toggled, this, &TForm1::settingsChanged);
  }
}

void TForm1::SetTabOrder() {
  // The window's own tab order, with each container's controls in their own
  // order at the container's place.
  const std::vector<QWidget*> order{
      BitBtn1,      SpinEdit1,    SpinEdit2,    CheckBox1,    BitBtn3,      RadioButton1,
      RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7,
      RadioButton8, RadioButton9, CheckBox2,    CheckBox3,    CheckBox4,    CheckBox5,
      BitBtn2,      CheckBox6,    SpinEdit3,    SpinEdit4,    CheckBox7,    SpinEdit5};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // Tab passes the war check box by: its place in the order is right after
  // the lairs, on the way from the inputs round to "Optimalizuj", where a
  // Space meant for the next control would end the program. A click still
  // ticks it. (The greyed preset fields leave the order while they are
  // greyed: SetPresetGroupEnabled.)
  CheckBox1->setFocusPolicy(Qt::ClickFocus);
}
