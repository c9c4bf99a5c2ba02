/*
 * Stores each colour set on a control as a dynamic property, then builds a new palette from all
 * three properties. The setters share RebuildPalette, so changing one colour keeps the other two.
 */
#include "control_colours.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

// Kept on the control, so that each change rebuilds its palette from the
// colours it owns: the roles it does not own keep following its parent.
constexpr char kFontColorProperty[] = "platformFontColor";
constexpr char kColorProperty[] = "platformColor";
constexpr char kFaceColorProperty[] = "platformFaceColor";

void RebuildPalette(QWidget* control) {
  // Starts empty, because copying the control's current palette would turn inherited colours into
  // its own.
  QPalette own;
  const QVariant font = control->property(kFontColorProperty);
  if (font.isValid()) {
    const QColor colour = font.value<QColor>();
    own.setColor(QPalette::WindowText, colour);
    own.setColor(QPalette::ButtonText, colour);
  }
  const QVariant background = control->property(kColorProperty);
  if (background.isValid()) own.setColor(QPalette::Window, background.value<QColor>());
  const QVariant face = control->property(kFaceColorProperty);
  if (face.isValid()) own.setColor(QPalette::Button, face.value<QColor>());
  control->setPalette(own);
}

}  // namespace

void SetFontColor(QWidget* control, const QColor& colour) {
  control->setProperty(kFontColorProperty, colour);
  RebuildPalette(control);
}

// Reads the palette in effect, so a control without a font colour of its own reports the inherited
// one.
QColor FontColor(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

void SetColor(QWidget* control, const QColor& colour) {
  control->setProperty(kColorProperty, colour);
  // Without this flag, Qt does not fill a plain child widget with its Window colour.
  control->setAutoFillBackground(true);
  RebuildPalette(control);
}

void SetFaceColor(QWidget* control, const QColor& colour) {
  control->setProperty(kFaceColorProperty, colour);
  RebuildPalette(control);
}

}  // namespace platform
