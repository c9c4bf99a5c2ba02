#pragma once
// The way to a window beside the main window ("Plán růstu", "Srovnání")
// from the window it belongs to: a shortcut anywhere in that window, and an
// entry of its context menu (owner_menu.h). The window is made on its first
// opening and lives as long as its owner; closing the owner closes it, which
// stops its runs. Nothing of the owner's layout, controls or handlers
// changes: the window knows it only as a widget.

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;

class CompanionLauncher : public QObject {
  Q_OBJECT

 public:
  // Makes the window, which belongs to `owner`.
  using WindowMaker = std::function<QWidget*(QWidget& owner)>;

  // `owner` is the window it belongs to; a right click on `menuArea` (the
  // owner's background and captions) shows the menu with the entry.
  CompanionLauncher(QWidget& owner, QWidget& menuArea, const QString& entry,
                    const QKeySequence& shortcut, WindowMaker makeWindow);

  // Opens the window, or brings the open one to the front.
  void Open();

  // The window once opened.
  QWidget* Window() const { return window_; }

  // The entry with its shortcut.
  QAction* OpenAction() const { return openAction_; }

  // The owner's context menu as it shows it, made on its first showing.
  QMenu* ContextMenu() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& owner_;
  QWidget& menuArea_;
  WindowMaker makeWindow_;
  QAction* openAction_;
  QPointer<QWidget> window_;
};
