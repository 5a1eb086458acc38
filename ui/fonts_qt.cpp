#include "ui/fonts_qt.h"

#include <QString>
#include <utility>

namespace {

// Faces that the designs name but Linux desktops rarely have, and what takes their place.
constexpr std::pair<const char*, const char*> kSubstitutes[] = {
    {"宋体", "Noto Serif CJK SC"},
    {"仿宋_GB2312", "Noto Serif CJK SC"},
    {"Verdana", "DejaVu Sans"},
};

void InstallSubstitutesOnce() {
  static const bool installed = [] {
    for (const auto& [face, substitute] : kSubstitutes) {
      QFont::insertSubstitution(QString::fromUtf8(face), QString::fromUtf8(substitute));
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

QFont DesignFont(const FontDesign& font) {
  InstallSubstitutesOnce();
  QFont qfont(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())));
  qfont.setPixelSize(font.pixelHeight);
  qfont.setBold(font.bold);
  return qfont;
}
