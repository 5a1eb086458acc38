#include "ui/fonts_win32.h"

#include "ui/windows_text_win32.h"

HFONT CreateDesignFont(const FontDesign& font) {
  const int weight = font.bold ? FW_BOLD : FW_NORMAL;
  if (font.face == kDefaultGuiFont.face) {
    LOGFONTW system{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof system, &system);
    system.lfWeight = weight;
    return CreateFontIndirectW(&system);
  }
  // A negative height asks for the characters' own height, without the space above them.
  return CreateFontW(-font.pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     WideFromUtf8Replacing(font.face).c_str());
}
