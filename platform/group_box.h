#pragma once
// A group box: an etched frame with an optional title at its top left, both
// on the parent's colour, the title in the group's font colour.

#include "captioned_widget.h"

namespace platform {

class TGroupBox : public CaptionedWidget {
 public:
  using CaptionedWidget::CaptionedWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
