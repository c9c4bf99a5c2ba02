#include "companion_launcher.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "owner_menu.h"

CompanionLauncher::CompanionLauncher(QWidget& owner, QWidget& menuArea, const QString& entry,
                                     const QKeySequence& shortcut, WindowMaker makeWindow)
    : QObject(&owner), owner_(owner), menuArea_(menuArea), makeWindow_(std::move(makeWindow)) {
  openAction_ = new QAction(entry, this);
  openAction_->setShortcut(shortcut);
  // Wherever the focus is in the owning window, the shortcut opens it.
  openAction_->setShortcutContext(Qt::WindowShortcut);
  owner.addAction(openAction_);
  connect(openAction_, &QAction::triggered, this, &CompanionLauncher::Open);
  OwnerMenu::Of(owner, menuArea).Add(openAction_);
  owner.installEventFilter(this);
}

QMenu* CompanionLauncher::ContextMenu() const { return OwnerMenu::Of(owner_, menuArea_).Menu(); }

void CompanionLauncher::Open() {
  if (window_ == nullptr) window_ = makeWindow_(owner_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

bool CompanionLauncher::eventFilter(QObject* watched, QEvent* event) {
  // The window goes with its owner: its runs stop before the owner's own
  // do, and the program can end.
  if (watched == &owner_ && event->type() == QEvent::Close && window_ != nullptr) {
    window_->close();
  }
  return QObject::eventFilter(watched, event);
}
