#pragma once
// A panel: the system button face with a raised one-pixel bevel and an
// optional caption in its centre.

#include "captioned_widget.h"

namespace platform {

class TPanel : public CaptionedWidget {
 public:
  explicit TPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
