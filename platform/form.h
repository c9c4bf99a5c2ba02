#pragma once
// A window whose controls sit on a client area of their own. The client area
// grows to hold every visible control, so a window made smaller than its
// controls shows scroll bars instead of cutting them off.

#include <QScrollArea>

namespace platform {

class TForm : public QScrollArea {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  // The parent of the window's own controls.
  QWidget* ClientArea() const { return client_; }

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  // The window's colour and its font colour, which its controls take unless
  // they have colours of their own.
  void SetColor(const QColor& colour);
  void SetFontColor(const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateScrollRange();

  QWidget* client_;
};

}  // namespace platform
