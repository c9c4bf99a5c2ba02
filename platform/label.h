#pragma once
// A one-line label that sizes itself to its text and draws it in its font
// colour on its parent's background.

#include <QString>
#include <QWidget>

namespace platform {

class TLabel : public QWidget {
 public:
  explicit TLabel(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  // Takes the new text's size, as the label's width and height follow its text.
  void SetCaption(const QString& caption);

  // A colour of the label's own; if it is already the colour the text is drawn
  // in, the label is left alone and not redrawn.
  void SetFontColor(const QColor& colour);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString caption_;
};

}  // namespace platform
