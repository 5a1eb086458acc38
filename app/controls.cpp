#include "app/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/drop_down_combo_box.h"
#include "app/gbk.h"

namespace {

// Labels and buttons give back the bytes last written, even those that do not survive the trip
// through Unicode, so they keep them beside the shown text.
constexpr const char* kGbkCaption = "gbkCaption";

std::string StoredCaption(const QWidget* widget) {
  return widget->property(kGbkCaption).toByteArray().toStdString();
}

// False when the widget already shows these bytes: the clock rewrites its labels every second,
// mostly with what they hold.
bool StoreCaption(QWidget* widget, std::string_view gbk) {
  const QByteArray caption(gbk.data(), static_cast<qsizetype>(gbk.size()));
  if (widget->property(kGbkCaption).toByteArray() == caption) return false;
  widget->setProperty(kGbkCaption, caption);
  return true;
}

}  // namespace

std::string Label::Caption() const { return StoredCaption(widget_); }

void Label::SetCaption(std::string_view gbk) {
  if (StoreCaption(widget_, gbk)) widget_->setText(FromGbk(gbk));
}

std::string PushButton::Caption() const { return StoredCaption(widget_); }

void PushButton::SetCaption(std::string_view gbk) {
  if (StoreCaption(widget_, gbk)) widget_->setText(FromGbk(gbk));
}

void PushButton::OnClicked(Handler handler) {
  QObject::connect(widget_, &QPushButton::clicked, widget_, [handler = std::move(handler)] { handler(); });
}

std::string ComboBox::Text() const { return ToGbk(widget_->lineEdit()->text()); }

void ComboBox::SetText(std::string_view gbk) { widget_->lineEdit()->setText(FromGbk(gbk)); }

void ComboBox::ClearList() {
  widget_->clear();
  widget_->lineEdit()->clear();
}

void ComboBox::AppendItem(std::string_view gbk) {
  const QString text = widget_->lineEdit()->text();
  const int selected = widget_->currentIndex();
  widget_->addItem(FromGbk(gbk));
  // Adding to an empty list selects the new item and shows it; the box keeps what it had.
  widget_->setCurrentIndex(selected);
  widget_->lineEdit()->setText(text);
}

void ComboBox::OnListAboutToDropDown(Handler handler) { widget_->SetAboutToDropDown(std::move(handler)); }

std::string EditBox::Content() const { return ToGbk(widget_->text()); }

void EditBox::SetContent(std::string_view gbk) { widget_->setText(FromGbk(gbk)); }

int CheckBox::Checked() const { return widget_->isChecked() ? 1 : 0; }

void CheckBox::SetChecked(int checked) { widget_->setChecked(checked == 1); }
