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
#include <utility>

#include "settings_source.h"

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

// The launcher of a window of the class `WindowType`, which is made of the
// window it belongs to and the source of its settings; the planner and the
// comparison each have one, and a window to come needs only its entry and
// its shortcut.
template <class WindowType>
class CompanionLauncherOf final : public CompanionLauncher {
 public:
  CompanionLauncherOf(QWidget& owner, QWidget& menuArea, const QString& entry,
                      const QKeySequence& shortcut, SettingsSource settingsNow)
      : CompanionLauncher(owner, menuArea, entry, shortcut,
                          [settingsNow = std::move(settingsNow)](QWidget& belongsTo) -> QWidget* {
                            return new WindowType(&belongsTo, settingsNow);
                          }) {}

  // The window once opened; it lives as long as the owner.
  WindowType* Opened() const { return static_cast<WindowType*>(Window()); }
};

// The owner's launcher of windows of the class, once it has been given one.
template <class WindowType>
CompanionLauncherOf<WindowType>* LauncherOf(const QWidget& owner) {
  for (auto* launcher :
       owner.findChildren<CompanionLauncher*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (auto* ofTheClass = dynamic_cast<CompanionLauncherOf<WindowType>*>(launcher)) {
      return ofTheClass;
    }
  }
  return nullptr;
}
