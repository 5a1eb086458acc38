/*
 * Builds the window and its controls straight from Win32 calls. BuildWindow creates the top-level
 * window first, because AddControl needs its handle as the parent and for converting coordinates;
 * each control then gets a record, a handle, a font and its contents before the record joins the
 * window's list. Later controls look up their group box in that list, so design order matters. A
 * failure returns nullptr, and the WindowPtr disposes of the partly built window.
 */
#include "ui/window_builder.h"

#include <optional>
#include <string>

#include "datetime/date_time.h"
#include "datetime/local_clock.h"
#include "ui/fonts_win32.h"
#include "ui/primary_screen.h"
#include "ui/theme_win32.h"
#include "ui/widgets_win32.h"
#include "ui/windows_text_win32.h"

namespace {

// Child windows' identifiers start above those that dialog keys send (IDOK, IDCANCEL, ...).
constexpr int kFirstControlId = 100;

struct Win32Kind {
  const char* className;
  DWORD style;
  DWORD exStyle;
};

// SS_NOPREFIX makes a label show '&' as it is, which is why ShownText doubles it only for the
// other kinds. CBS_NOINTEGRALHEIGHT keeps an open list at the height asked for instead of trimming
// it to whole items.
Win32Kind KindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton: return {"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::Label: return {"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::GroupBox: return {"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::ComboBox: return {"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT | WS_VSCROLL, 0};
    case ControlKind::CheckBox: return {"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::EditBox: return {"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
  }
  return {};
}

// The record's dynamic type matters later, as PlaceInWindow recognises a group box by it. Captions
// are stored as the design gives them, without the doubled '&' the window receives.
std::unique_ptr<ControlWidget> RecordOf(const ControlDesign& control) {
  switch (control.kind) {
    case ControlKind::PushButton: {
      auto button = std::make_unique<CaptionedButton>();
      button->caption = control.text;
      return button;
    }
    case ControlKind::Label: {
      auto label = std::make_unique<CaptionedLabel>();
      label->caption = control.text;
      return label;
    }
    case ControlKind::GroupBox: return std::make_unique<GroupBoxWidget>();
    case ControlKind::ComboBox: return std::make_unique<DropDownComboBox>();
    case ControlKind::CheckBox: return std::make_unique<CheckBoxWidget>();
    case ControlKind::EditBox: return std::make_unique<EditBoxWidget>();
  }
  return nullptr;
}

// What the control shows at first: a label its caption as it is, a button, check box or group
// box without mnemonics, the boxes nothing.
std::string ShownText(const ControlDesign& control) {
  if (control.kind == ControlKind::Label) return std::string(control.text);
  return WithoutMnemonics(control.text);
}

// Adding strings selects nothing, so the edit field stays empty. SendMessageW returns only after
// the box has copied the text, so the temporary string lives long enough.
void FillList(HWND box, const NumberList& list) {
  const int start = list.fromCurrentYear ? YearOf(CurrentDateTime()) : 0;
  if (list.leadingEmptyItem) SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  for (int n = start + list.first; n <= start + list.last; ++n) {
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(n).c_str()));
  }
}

// A closed combo box is as tall as its design says, or as near as its font lets it be: its edit
// field is sized to fit. How much the box adds round the field differs between systems, so the
// field is corrected by what is seen.
void FitClosedHeight(HWND box, int height) {
  // An item index of -1 means the edit field rather than the list's items. If 20 is wanted and the
  // closed box measures 24 with a field of 18, the difference is -4 and the field is set to 14.
  // The loop is bounded because the box may never reach the exact height.
  for (int attempt = 0; attempt < 3; ++attempt) {
    RECT closed;
    GetWindowRect(box, &closed);
    const int difference = height - static_cast<int>(closed.bottom - closed.top);
    if (difference == 0) return;
    const LRESULT field = SendMessageW(box, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    SendMessageW(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + difference);
  }
}

// The control's rectangle in the window's client area.
std::optional<Rect> PlaceInWindow(const ControlDesign& control, const TopLevelWindow& window) {
  // Every control is a direct child of the window, even one inside a group box, so a position
  // relative to the group has to be shifted. With the group at 10,20 in the client area, a control
  // at 5,15 lands at 15,35. A parent that is not found or is not a group box gives nullopt.
  if (!control.parent) return control.rect;
  const ControlWidget* group = window.Control(control.parent);
  if (!dynamic_cast<const GroupBoxWidget*>(group)) return std::nullopt;
  RECT groupRect;
  GetWindowRect(group->hwnd, &groupRect);
  MapWindowPoints(HWND_DESKTOP, window.hwnd, reinterpret_cast<POINT*>(&groupRect), 2);
  return Rect{static_cast<int>(groupRect.left) + control.rect.x, static_cast<int>(groupRect.top) + control.rect.y,
              control.rect.width, control.rect.height};
}

bool AddControl(const ControlDesign& design, int id, TopLevelWindow& window) {
  std::optional<Rect> rect = PlaceInWindow(design, window);
  if (!rect) return false;
  const Win32Kind kind = KindOf(design.kind);
  // The height given when a combo box is created includes its open list; the closed height is
  // fitted further down.
  if (design.kind == ControlKind::ComboBox) rect->height = kDroppedComboHeight;
  const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | (design.takesFocus ? WS_TABSTOP : 0);
  std::unique_ptr<ControlWidget> control = RecordOf(design);
  control->name = design.name;
  control->hwnd = CreateWindowWithGbkText(kind.exStyle, kind.className, ShownText(design), style, *rect,
                                          window.hwnd, id);
  if (!control->hwnd) return false;
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (design.font) {
    font = CreateDesignFont(*design.font);
    // The window keeps the fonts made here, while the stock font belongs to the system and is not
    // recorded.
    window.fonts.push_back(font);
    control->colour = design.font->colour;
  }
  SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (design.kind == ControlKind::ComboBox) {
    // This has to follow WM_SETFONT, since a new font resizes the edit field. It uses the design's
    // height because rect now holds the dropped one.
    FitClosedHeight(control->hwnd, design.rect.height);
    if (design.list) FillList(control->hwnd, *design.list);
  }
  ApplyThemedLook(control->hwnd);
  window.controls.push_back(std::move(control));
  return true;
}

}  // namespace

WindowPtr BuildWindow(const WindowDesign& design) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  if (design.minimiseAndMaximise) style |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  // Grows the client area by the frame this system really draws, so the controls fit even where
  // that differs from the design's 3 and 19 pixels. The left and top edges go negative: -8 and 402
  // make a width of 410.
  RECT outer{0, 0, ClientWidth(design), ClientHeight(design)};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  // Centred on the primary screen by the design's outer size.
  const Rect screen = PrimaryScreenArea().value_or(Rect{0, 0, design.outerWidth, design.outerHeight});
  const Rect place{screen.x + (screen.width - design.outerWidth) / 2,
                   screen.y + (screen.height - design.outerHeight) / 2, static_cast<int>(outer.right - outer.left),
                   static_cast<int>(outer.bottom - outer.top)};
  WindowPtr window(new TopLevelWindow);
  // The handle is read from the record passed as the creation parameter, not from the result.
  // Without WS_VISIBLE the window stays hidden while its controls are added.
  CreateWindowWithGbkText(0, TopLevelWindowClassName(), design.title, style, place, nullptr, 0, window.get());
  if (!window->hwnd) return nullptr;
  int id = kFirstControlId;
  for (const ControlDesign& control : design.controls) {
    if (!AddControl(control, id++, *window)) return nullptr;
  }
  return window;
}
