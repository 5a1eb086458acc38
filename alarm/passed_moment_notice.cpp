/*
 * Joins the sentence in GBK, then converts it once, as a whole, to UTF-8 for the message box.
 */
#include "alarm/passed_moment_notice.h"

#include "datetime/date_time_text.h"
#include "texts/gbk.h"
#include "texts/system_texts.h"

void TellMomentPassed(MainWindowControls& w, DateTime moment) {
  const std::string text =
      std::string(texts::错过的闹铃) + DateTimeToText(moment) + std::string(texts::错过的闹铃未执行);
  w.window.ShowMessage(Utf8FromGbkReplacing(text), texts::信息);
}
