#include "alarm/help_about_windows.h"

#include <QLabel>
#include <QWidget>

#include "alarm/help_about_designs.h"
#include "ui/link_label_qt.h"
#include "ui/modal_window.h"
#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "texts/system_texts.h"

void OpenHelpWindow() { OpenModal(HelpWindowDesign()); }

void OpenAboutWindow(const MidiStreamOpener& openStream) {
  MelodyPlayer backgroundMusic(openStream);
  OpenModal(AboutWindowDesign(), [&](QWidget& window) {
    if (auto* link = window.findChild<QLabel*>(QStringLiteral("标签5"))) MakeLink(*link, texts::论坛链接);
    backgroundMusic.PlayMelody(AlarmMelody, true);
  });
  backgroundMusic.StopMelody();
}
