#include "owner_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

OwnerMenu& OwnerMenu::Of(QWidget& owner, QWidget& menuArea) {
  if (auto* made = menuArea.findChild<OwnerMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *made;
  }
  return *new OwnerMenu(owner, menuArea);  // the area owns it
}

OwnerMenu::OwnerMenu(QWidget& owner, QWidget& menuArea)
    : QObject(&menuArea), owner_(owner), menuArea_(menuArea) {
  // A right click on the area's background or on a caption reaches it; the
  // fields keep their own menus.
  menuArea.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&menuArea, &QWidget::customContextMenuRequested, this, &OwnerMenu::Show);
}

void OwnerMenu::Add(QAction* action) {
  entries_.append(action);
  if (menu_ != nullptr) menu_->addAction(action);
}

void OwnerMenu::Show(const QPoint& where) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(&owner_);
    menu_->addActions(entries_);
  }
  menu_->popup(menuArea_.mapToGlobal(where));
}
