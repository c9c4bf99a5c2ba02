#pragma once
// A widget that draws its own caption (a group box's title, a panel's
// centred text): the caption kept, and a new one drawn at once.

#include <QString>
#include <QWidget>

namespace platform {

class CaptionedWidget : public QWidget {
 public:
  using QWidget::QWidget;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) {
    caption_ = caption;
    update();
  }

 private:
  QString caption_;
};

}  // namespace platform
