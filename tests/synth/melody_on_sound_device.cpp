// The alarm melody on the program's own synthesizer and sound device, played and stopped from
// outside: one command a line on standard input, "play" (from the beginning, looping) or "stop".
// At the end of its input it stops the melody and ends. For the tests that change the sound
// server under a playing melody.
#include <iostream>
#include <string>

#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "synth/melody_synthesizer.h"

int main() {
  StartMelodySynthesizer();
  MelodyPlayer player(OpenSynthesizerStream);
  for (std::string command; std::getline(std::cin, command);) {
    if (command == "play") player.PlayMelody(AlarmMelody, true);
    else if (command == "stop") player.StopMelody();
    else std::cerr << "melody_on_sound_device: unknown command " << command << '\n';
  }
  return 0;
}
