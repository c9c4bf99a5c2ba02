#include "form.h"

#include <QCoreApplication>
#include <QEvent>

#include "control_colours.h"

namespace platform {

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  // Tab goes through the controls only: the scroll area itself would be a
  // stop that shows no focus.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  client_->setAutoFillBackground(true);
  client_->installEventFilter(this);
  setWidget(client_);
}

void TForm::SetClientWidth(int width) { resize(width, height()); }

void TForm::SetClientHeight(int height) { resize(width(), height); }

void TForm::SetColor(const QColor& colour) { platform::SetColor(this, colour); }

void TForm::SetFontColor(const QColor& colour) { platform::SetFontColor(this, colour); }

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::ChildAdded) {
      static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    }
  } else if (watched->parent() == client_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        UpdateScrollRange();
        break;
      default:
        break;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

void TForm::UpdateScrollRange() {
  QSize extent(0, 0);
  for (const QObject* child : client_->children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control == nullptr || control->isHidden()) continue;
    extent =
        extent.expandedTo(QSize(control->x() + control->width(), control->y() + control->height()));
  }
  if (client_->minimumSize() == extent) return;
  client_->setMinimumSize(extent);
  // The scroll area re-measures its widget on a layout request, also when
  // the widget may now be smaller.
  QEvent relayout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &relayout);
}

}  // namespace platform
