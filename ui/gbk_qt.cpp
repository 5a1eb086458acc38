/*
 * Both directions pass through UTF-8, which the codec's replacing conversions take and give.
 */
#include "ui/gbk_qt.h"

#include "texts/gbk.h"

QString FromGbk(std::string_view gbk) { return QString::fromStdString(Utf8FromGbkReplacing(gbk)); }

std::string ToGbk(const QString& text) { return GbkFromUtf8Replacing(text.toStdString()); }
