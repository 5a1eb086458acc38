/*
 * Builds the palette from a table with one row for each colour role. ProgramPalette copies every
 * row into a fresh QPalette, one colour for the active and inactive groups and another for the
 * disabled one. The row count is checked at compile time, so a Qt with a different number of roles
 * does not build until the table is adjusted.
 */
#include "ui/program_palette_qt.h"

#include <iterator>

namespace {

struct RoleColours {
  QPalette::ColorRole role;
  QColor colour;          // active and inactive
  // For Base this is the button face, so a disabled field loses its white and blends into the
  // window.
  QColor disabledColour;
};

const QColor kButtonFace{240, 240, 240};
const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};
const QColor kGreyText{160, 160, 160};

// Black text on the button face and on white fields, as on the classic desktop.
const RoleColours kRoleColours[] = {
    {QPalette::WindowText, kBlack, kGreyText},
    {QPalette::Button, kButtonFace, kButtonFace},
    {QPalette::Light, kWhite, kWhite},
    {QPalette::Midlight, {227, 227, 227}, {227, 227, 227}},
    {QPalette::Dark, {160, 160, 160}, {160, 160, 160}},
    {QPalette::Mid, {160, 160, 160}, {160, 160, 160}},
    {QPalette::Text, kBlack, kGreyText},
    {QPalette::BrightText, kWhite, kWhite},
    {QPalette::ButtonText, kBlack, kGreyText},
    {QPalette::Base, kWhite, kButtonFace},
    {QPalette::Window, kButtonFace, kButtonFace},
    {QPalette::Shadow, {105, 105, 105}, {105, 105, 105}},
    {QPalette::Highlight, {0, 120, 215}, {204, 204, 204}},
    {QPalette::HighlightedText, kWhite, kGreyText},
    {QPalette::Link, {0, 0, 255}, kGreyText},
    {QPalette::LinkVisited, {128, 0, 128}, kGreyText},
    {QPalette::AlternateBase, {246, 246, 246}, {246, 246, 246}},
    {QPalette::ToolTipBase, {255, 255, 225}, {255, 255, 225}},
    {QPalette::ToolTipText, kBlack, kBlack},
    {QPalette::PlaceholderText, {109, 109, 109}, kGreyText},
};
// Every role Qt has but NoRole.
static_assert(std::size(kRoleColours) == QPalette::NColorRoles - 1);

}  // namespace

QPalette ProgramPalette() {
  QPalette palette;
  for (const RoleColours& entry : kRoleColours) {
    // Both groups get the same colour, so a window looks the same when it loses the activation:
    // Highlight is 0, 120, 215 in either and turns to 204, 204, 204 when disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, entry.role, entry.colour);
    palette.setColor(QPalette::Disabled, entry.role, entry.disabledColour);
  }
  return palette;
}
