#include "ui/controls.h"

#include "ui/captioned_widgets_qt.h"
#include "ui/drop_down_combo_box_qt.h"
#include "ui/gbk_qt.h"
#include "ui/literal_captions_qt.h"
#include "ui/plain_widgets_qt.h"

namespace {

// A label takes an '&' for a mnemonic only once it has a buddy; a button always does.
QString ShownText(const CaptionedLabel* label, const QString& caption) {
  return label->buddy() ? WithoutMnemonics(caption) : caption;
}

QString ShownText(const CaptionedButton*, const QString& caption) { return WithoutMnemonics(caption); }

// The clock rewrites its labels every second, mostly with what they hold: an unchanged caption
// is left alone.
template <typename Widget>
void WriteCaption(Widget* widget, std::string_view gbk) {
  if (widget->caption == gbk) return;
  widget->caption = gbk;
  widget->setText(ShownText(widget, FromGbk(gbk)));
}

}  // namespace

std::string Label::Caption() const { return widget_->caption; }

void Label::SetCaption(std::string_view gbk) { WriteCaption(widget_, gbk); }

std::string PushButton::Caption() const { return widget_->caption; }

void PushButton::SetCaption(std::string_view gbk) { WriteCaption(widget_, gbk); }

void PushButton::OnClicked(Handler handler) {
  QObject::connect(widget_, &QPushButton::clicked, widget_, [handler = std::move(handler)] { handler(); });
}

std::string ComboBox::Text() const { return ToGbk(widget_->lineEdit()->text()); }

std::string ComboBox::Utf8Text() const { return widget_->lineEdit()->text().toStdString(); }

void ComboBox::SetText(std::string_view gbk) { widget_->lineEdit()->setText(FromGbk(gbk)); }

void ComboBox::ClearList() {
  widget_->clear();
  widget_->lineEdit()->clear();
}

void ComboBox::AppendItem(std::string_view utf8) {
  const QString text = widget_->lineEdit()->text();
  const int selected = widget_->currentIndex();
  widget_->addItem(QString::fromUtf8(utf8));
  // Adding to an empty list selects the new item and shows it; the box keeps what it had.
  widget_->setCurrentIndex(selected);
  widget_->lineEdit()->setText(text);
}

void ComboBox::OnListAboutToDropDown(Handler handler) { widget_->SetAboutToDropDown(std::move(handler)); }

std::string EditBox::Content() const { return widget_->text().toStdString(); }

void EditBox::SetContent(std::string_view utf8) { widget_->setText(QString::fromUtf8(utf8)); }

int CheckBox::Checked() const { return widget_->isChecked() ? 1 : 0; }

void CheckBox::SetChecked(int checked) { widget_->setChecked(checked == 1); }
