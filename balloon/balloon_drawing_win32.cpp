/*
 * Measures and draws the balloon's text with GDI and composes the finished layer. PaintBalloon
 * supplies the colours and the text's box, DrawText passes the colours through a bitmap and back,
 * and TranslucentLayer turns the picture into the layer. Measuring and drawing each create a
 * short-lived TextContext from the same settings, so both use the same font.
 */
#include "balloon/balloon_drawing_win32.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "balloon/balloon_layer.h"
#include "balloon/balloon_picture.h"
#include "texts/wide_text_win32.h"

namespace balloon {
namespace {

// DT_NOPREFIX keeps "&" as a visible character instead of underlining the next one. Without
// DT_WORDBREAK, lines are not wrapped at the box's width.
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS;
int ScreenDotsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

// Called only when a matching font exists; returning 0 ends the enumeration at the first one.
int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // Copies at most 31 characters into the zeroed array, so the name stays terminated; a longer
  // name is cut.
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The settings' face, or its fallback where that face is missing, at its size on this screen.
HFONT CreateBalloonFont(const Settings& s) {
  std::wstring face = WideFromUtf8Replacing(s.textFace);
  if (!FaceInstalled(face)) face = WideFromUtf8Replacing(s.textFallbackFace);
  LOGFONTW font{};
  // A negative height asks for the character height without internal leading: 9 points at 96 dpi
  // give -12.
  font.lfHeight = -MulDiv(s.textPoints, ScreenDotsPerInch(), 72);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = GB2312_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = ANTIALIASED_QUALITY;
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

// A memory device context holding the balloon's font, for as long as it lives.
class TextContext {
 public:
  // The members are initialised in their declared order, so the context and the font exist before
  // the font is selected.
  explicit TextContext(const Settings& s)
      : dc_(CreateCompatibleDC(nullptr)), font_(CreateBalloonFont(s)), oldFont_(SelectObject(dc_, font_)) {}
  ~TextContext() {
    // The old font goes back first, because a font still selected in a device context must not be
    // deleted.
    SelectObject(dc_, oldFont_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }
  TextContext(const TextContext&) = delete;
  TextContext& operator=(const TextContext&) = delete;

  HDC Dc() const { return dc_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ oldFont_;
};

// The text drawn in its colour inside `where`, over the colours (0xffRRGGBB, top row first).
void DrawText(Grid<std::uint32_t>& colours, Box where, std::string_view text, const Settings& s) {
  TextContext context(s);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = colours.width;
  info.bmiHeader.biHeight = -colours.height;  // top row first, as the grid keeps them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(context.Dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Without a bitmap the colours stay as they were, and the balloon appears without its text.
  if (!bitmap) return;
  const std::size_t bytes = colours.cells.size() * sizeof(std::uint32_t);
  // At 32 bits per pixel the bitmap's rows need no padding, so the whole grid is copied as one
  // block.
  std::memcpy(bits, colours.cells.data(), bytes);

  HGDIOBJ oldBitmap = SelectObject(context.Dc(), bitmap);
  // Keeps the painted body visible between the letters; the default opaque mode would fill the
  // background behind them.
  SetBkMode(context.Dc(), TRANSPARENT);
  SetTextColor(context.Dc(), RGB(s.textColour.red, s.textColour.green, s.textColour.blue));
  RECT box = {where.x, where.y, where.Right(), where.Bottom()};
  const std::wstring wide = WideFromGbkReplacing(text);
  DrawTextW(context.Dc(), wide.c_str(), static_cast<int>(wide.size()), &box, kTextFormat);
  // GDI may batch its drawing, so it is flushed before the bitmap's memory is read directly.
  GdiFlush();
  std::memcpy(colours.cells.data(), bits, bytes);
  // The bitmap is deselected before it is deleted, and before the context goes at the end of the
  // function.
  SelectObject(context.Dc(), oldBitmap);
  DeleteObject(bitmap);
}

}  // namespace

// At 120 dpi the scale is 1.25.
double ScreenScale() { return ScreenDotsPerInch() / double(USER_DEFAULT_SCREEN_DPI); }

Size MeasureBalloonText(std::string_view text, const Settings& s) {
  TextContext context(s);
  const std::wstring wide = WideFromGbkReplacing(text);
  RECT box = {0, 0, 0, 0};
  // DT_CALCRECT draws nothing and enlarges the empty box to the text's extent.
  DrawTextW(context.Dc(), wide.c_str(), static_cast<int>(wide.size()), &box, kTextFormat | DT_CALCRECT);
  return {box.right - box.left, box.bottom - box.top};
}

Grid<std::uint32_t> DrawBalloon(const Layout& layout, std::string_view text, const Settings& s) {
  // Unlike the text, the layout and settings need no scaling here, as their lengths are already in
  // screen pixels.
  Picture picture = PaintBalloon(layout, s, RandomGrain());
  DrawText(picture.colours, picture.text, text, s);
  return TranslucentLayer(picture, s);
}

}  // namespace balloon
