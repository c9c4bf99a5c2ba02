/*
 * Builds one palette from fixed colours: the roles are first set alike for all colour groups, then
 * three text roles are changed for the disabled group alone.
 */
#include "system_colours.h"

namespace platform {

QPalette ClassicPalette() {
  // Qt derives a full palette from this one button colour, so a role not set below still gets a
  // matching colour.
  QPalette palette(clBtnFace());
  const auto everywhere = [&palette](QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(QPalette::All, role, colour);
  };
  everywhere(QPalette::Window, clBtnFace());
  everywhere(QPalette::WindowText, clWindowText());
  everywhere(QPalette::Base, clWindow());
  everywhere(QPalette::AlternateBase, clBtnFace());
  everywhere(QPalette::Text, clWindowText());
  everywhere(QPalette::Button, clBtnFace());
  everywhere(QPalette::ButtonText, clBtnText());
  everywhere(QPalette::BrightText, clWhite());
  everywhere(QPalette::Light, clBtnHighlight());
  everywhere(QPalette::Midlight, QColor(223, 223, 223));
  everywhere(QPalette::Mid, QColor(160, 160, 160));
  everywhere(QPalette::Dark, clBtnShadow());
  everywhere(QPalette::Shadow, clBlack());
  everywhere(QPalette::Highlight, clHighlight());
  everywhere(QPalette::HighlightedText, clHighlightText());
  everywhere(QPalette::ToolTipBase, QColor(255, 255, 225));
  everywhere(QPalette::ToolTipText, clBlack());
  everywhere(QPalette::PlaceholderText, clGray());
  // Disabled text is grey, as the system draws it.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, clGray());
  // The disabled greys must come after the calls above: QPalette::All covers the disabled group
  // too and would turn these texts black again.
  palette.setColor(QPalette::Disabled, QPalette::Text, clGray());
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, clGray());
  return palette;
}

}  // namespace platform
