/*
 * Shows each window modally, so both functions return only after closing.
 */
#include "alarm/help_about_windows.h"

#include "alarm/help_about_designs.h"
#include "ui/modal_window.h"
#include "ui/web_link.h"
#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "texts/system_texts.h"

void OpenHelpWindow() { OpenModal(HelpWindowDesign()); }

void OpenAboutWindow(const MidiStreamOpener& openStream) {
  // Declared outside the callback, which only borrows it: the player must live until OpenModal
  // returns, or the music would end with the callback.
  MelodyPlayer backgroundMusic(openStream);
  OpenModal(AboutWindowDesign(), [&](TopLevelWindow& window) {
    MakeLabelLink(window, "标签5", texts::论坛链接);
    backgroundMusic.PlayMelody(AlarmMelody, true);
  });
  backgroundMusic.StopMelody();
}
