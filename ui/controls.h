#pragma once
// The control-property model: the only way handlers read and write the windows. Texts are GBK
// byte strings, except where a text names a file or a process: that is handed out and taken in
// exactly as typed, in UTF-8 (the file system's and the process table's encoding), since GBK may
// lack some of its characters. The platform's widgets stay behind these classes.
#include <functional>
#include <string>
#include <string_view>

// The platform's widgets behind the controls.
class CaptionedButton;
class CaptionedLabel;
class CheckBoxWidget;
class DropDownComboBox;
class EditBoxWidget;

using Handler = std::function<void()>;

class Label {
 public:
  explicit Label(CaptionedLabel* widget) : widget_(widget) {}
  // The caption last written, byte for byte.
  std::string Caption() const;
  void SetCaption(std::string_view gbk);

 private:
  CaptionedLabel* widget_;
};

class PushButton {
 public:
  explicit PushButton(CaptionedButton* widget) : widget_(widget) {}
  // The caption last written, byte for byte.
  std::string Caption() const;
  void SetCaption(std::string_view gbk);
  void OnClicked(Handler handler);

 private:
  CaptionedButton* widget_;
};

class ComboBox {
 public:
  explicit ComboBox(DropDownComboBox* widget) : widget_(widget) {}
  // The text shown in the edit field, typed or picked; a character GBK lacks reads as "?".
  std::string Text() const;
  // Exactly the text shown in the edit field, in UTF-8.
  std::string Utf8Text() const;
  // Replaces the edit field's text; the list and its selection stay as they are.
  void SetText(std::string_view gbk);
  // Empties the list, and with it the edit field.
  void ClearList();
  // Adds an item, a name in UTF-8, at the end of the list; the edit field and the selection stay
  // as they are. Bytes that are no UTF-8 show as U+FFFD.
  void AppendItem(std::string_view utf8);
  // Runs just before the list drops down.
  void OnListAboutToDropDown(Handler handler);

 private:
  DropDownComboBox* widget_;
};

class EditBox {
 public:
  explicit EditBox(EditBoxWidget* widget) : widget_(widget) {}
  // The box holds a path: exactly the text in the box, in UTF-8.
  std::string Content() const;
  // Bytes that are no UTF-8 show as U+FFFD.
  void SetContent(std::string_view utf8);

 private:
  EditBoxWidget* widget_;
};

class CheckBox {
 public:
  explicit CheckBox(CheckBoxWidget* widget) : widget_(widget) {}
  // 1 when the box is ticked at the moment of reading, else 0.
  int Checked() const;
  // 1 ticks the box, anything else clears it.
  void SetChecked(int checked);

 private:
  CheckBoxWidget* widget_;
};
