#pragma once
// A panel: the system button face with a raised one-pixel bevel and an
// optional caption in its centre.

#include <QString>
#include <QWidget>

namespace platform {

class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace platform
