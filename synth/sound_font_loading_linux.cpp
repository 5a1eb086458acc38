// Loading, on a thread of its own: FluidSynth's library, then the SoundFont, trimmed to the notes
// the streams will play when it can be, and the instruments those notes choose.
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "sound_font/melody_sound_font.h"
#include "synth/fluidsynth_synthesizer.h"

namespace {

constexpr int kDrumChannel = 9;
constexpr int kLoaderNice = 10;

}  // namespace

void MelodySynthesizer::Impl::Load() {
  // Loading is background work: the thread that asked for it (the user interface) goes first.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoaderNice);
  // Named, so that the program's loading can be watched from outside.
  pthread_setname_np(pthread_self(), "melody-loader");
  fluid = OpenFluidSynth();
  const bool ok = fluid && LoadSoundFont();
  // Reading the SoundFont leaves megabytes of scratch memory behind; it goes back to the system.
  malloc_trim(0);
  {
    std::lock_guard lock(loadedMutex);
    state = ok ? State::kReady : State::kFailed;
  }
  loaded.notify_all();
}

bool MelodySynthesizer::Impl::LoadSoundFont() {
  std::error_code error;
  const auto soundFont = std::ranges::find_if(
      options.soundFonts, [&](const std::string& path) { return std::filesystem::exists(path, error); });
  if (soundFont == options.soundFonts.end()) return false;

  // A whole SoundFont holds up to a hundred megabytes, and FluidSynth builds tables for every one
  // of its instruments: it is trimmed to the sounds the notes choose when it can be. Only the
  // samples of the instruments that are chosen are loaded.
  const auto trimmed = TrimmedToTheNotes(*soundFont);
  settings = fluid->new_fluid_settings();
  fluid->fluid_settings_setint(settings, "synth.midi-channels", kGroups * kChannelsPerGroup);
  fluid->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  double rate = 0;
  fluid->fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  auto* made = fluid->new_fluid_synth(settings);
  if (!made) return false;
  // No channel has an instrument until a stream plays on it, not even the piano and drums that
  // loading would otherwise give every channel.
  const std::string path = trimmed ? trimmed->Path() : *soundFont;
  const int soundFontId = fluid->fluid_synth_sfload(made, path.c_str(), 0);
  if (soundFontId == FLUID_FAILED) {
    fluid->delete_fluid_synth(made);
    return false;
  }
  ReadInTheNotesInstruments(made, soundFontId);
  for (int group = 0; group < kGroups; ++group)
    fluid->fluid_synth_set_channel_type(made, group * kChannelsPerGroup + kDrumChannel, CHANNEL_TYPE_DRUM);
  std::lock_guard lock(mutex);
  synth = made;
  sampleRate = static_cast<int>(rate);
  soundFontTrimmed = trimmed.has_value();
  return true;
}

std::optional<MemoryFile> MelodySynthesizer::Impl::TrimmedToTheNotes(const std::string& soundFont) const {
  const auto source = FileBytes::Open(soundFont);
  if (!source || options.notes.empty()) return std::nullopt;
  const auto trimmed = TrimmedSoundFont(*source, options.notes);
  if (!trimmed) return std::nullopt;
  return MemoryFile::Holding(*trimmed);
}

// Choosing an instrument reads its samples; the ones the notes choose are read now and kept, not
// on the rendering thread when the melody starts (where the drums alone would take 50 ms).
void MelodySynthesizer::Impl::ReadInTheNotesInstruments(fluid_synth_t* into, int soundFontId) {
  std::set<std::pair<int, int>> presets;
  for (const MelodyNote& note : options.notes) presets.insert({note.bank, note.program});
  for (const auto& [bank, program] : presets)
    fluid->fluid_synth_pin_preset(into, soundFontId, bank, program);
}
