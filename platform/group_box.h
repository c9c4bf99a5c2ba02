#pragma once
// A group box: an etched frame with an optional title at its top left, both
// on the parent's colour, the title in the group's font colour.

#include <QString>
#include <QWidget>

namespace platform {

class TGroupBox : public QWidget {
 public:
  explicit TGroupBox(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace platform
