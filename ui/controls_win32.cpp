/*
 * Carries out the control classes' calls on Win32 windows. Captions are read from the bytes kept
 * in the widget, while the texts of combo and edit boxes and the tick of a check box are read from
 * the window at each call. Handlers are stored in the widget, a new one replacing the last.
 */
#include "ui/controls.h"

#include "texts/gbk.h"
#include "ui/widgets_win32.h"
#include "ui/windows_text_win32.h"

namespace {

// The clock rewrites its labels every second, mostly with what they hold: an unchanged caption
// is left alone.
template <typename Widget>
void WriteCaption(Widget* widget, std::string_view gbk, const std::string& shown) {
  if (widget->caption == gbk) return;
  // Kept in step with the window's text, since the test above takes an equal caption to mean that
  // nothing needs redrawing.
  widget->caption = gbk;
  SetGbkWindowText(widget->hwnd, shown);
}

}  // namespace

std::string Label::Caption() const { return widget_->caption; }

void Label::SetCaption(std::string_view gbk) { WriteCaption(widget_, gbk, std::string(gbk)); }

std::string PushButton::Caption() const { return widget_->caption; }

// Caption() gives back the bytes passed in here, not the converted text that the window receives.
void PushButton::SetCaption(std::string_view gbk) { WriteCaption(widget_, gbk, WithoutMnemonics(gbk)); }

void PushButton::OnClicked(Handler handler) { widget_->clicked = std::move(handler); }

std::string ComboBox::Text() const { return GbkFromUtf8Replacing(Utf8Text()); }

std::string ComboBox::Utf8Text() const { return WindowTextUtf8(widget_->hwnd); }

void ComboBox::SetText(std::string_view gbk) { SetGbkWindowText(widget_->hwnd, gbk); }

void ComboBox::ClearList() {
  SendMessageW(widget_->hwnd, CB_RESETCONTENT, 0, 0);
  SetWindowTextW(widget_->hwnd, L"");
}

void ComboBox::AppendItem(std::string_view utf8) {
  // The temporary wide string lives until SendMessageW returns, which is after the message has
  // been handled.
  SendMessageW(widget_->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8Replacing(utf8).c_str()));
}

void ComboBox::OnListAboutToDropDown(Handler handler) { widget_->aboutToDropDown = std::move(handler); }

std::string EditBox::Content() const { return WindowTextUtf8(widget_->hwnd); }

void EditBox::SetContent(std::string_view utf8) { SetWindowTextW(widget_->hwnd, WideFromUtf8Replacing(utf8).c_str()); }

int CheckBox::Checked() const { return SendMessageW(widget_->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0; }

void CheckBox::SetChecked(int checked) {
  SendMessageW(widget_->hwnd, BM_SETCHECK, checked == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}
