#pragma once
// The context menu of the main window's background and captions: one menu
// that each window beside the main window puts its entry in, in the order
// they are attached ("Plán růstu…" first, then "Srovnání…"). A right click
// on the area shows it; the fields keep their own menus.

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class OwnerMenu : public QObject {
  Q_OBJECT

 public:
  // The area's menu, made on the first call; `owner` is the window the menu
  // belongs to.
  static OwnerMenu& Of(QWidget& owner, QWidget& menuArea);

  // The next entry, below those added before.
  void Add(QAction* action);

  // The menu as the area shows it, made on its first showing.
  QMenu* Menu() const { return menu_; }

 private:
  OwnerMenu(QWidget& owner, QWidget& menuArea);
  void Show(const QPoint& where);

  QWidget& owner_;
  QWidget& menuArea_;
  QList<QAction*> entries_;
  QMenu* menu_ = nullptr;
};
