// The check box for players at war with the makers: it ends the program.

#include "main_window.h"
#include "platform/dialogs.h"

void TForm1::CheckBox1Click(QObject*) {
  platform::ShowMessage(QStringLiteral("Nemáš šanci , lamáku :o) "));
  platform::ShowMessage(
      QStringLiteral("A vubec , co hrabeš na ten program , když válčíš proti mě ?"));
  close();
}
