// FluidSynth, opened when the synthesizer loads instead of with the program: its library brings
// some forty others with it, and mapping them all before the main window shows would slow the
// program's start-up by a fifth.
#pragma once

#include <fluidsynth.h>

// The FluidSynth functions the synthesizer calls.
#define FLUIDSYNTH_FUNCTIONS(X)          \
  X(new_fluid_settings)                 \
  X(delete_fluid_settings)              \
  X(fluid_settings_setint)              \
  X(fluid_settings_setstr)              \
  X(fluid_settings_getnum)              \
  X(fluid_set_log_function)             \
  X(new_fluid_synth)                    \
  X(delete_fluid_synth)                 \
  X(fluid_synth_sfload)                 \
  X(fluid_synth_pin_preset)             \
  X(fluid_synth_set_channel_type)       \
  X(fluid_synth_write_float)            \
  X(fluid_synth_get_active_voice_count) \
  X(fluid_synth_all_sounds_off)         \
  X(fluid_synth_noteon)                 \
  X(fluid_synth_noteoff)                \
  X(fluid_synth_key_pressure)           \
  X(fluid_synth_cc)                     \
  X(fluid_synth_program_change)         \
  X(fluid_synth_channel_pressure)       \
  X(fluid_synth_pitch_bend)             \
  X(new_fluid_audio_driver2)            \
  X(delete_fluid_audio_driver)

struct FluidSynthLibrary {
#define FLUIDSYNTH_MEMBER(name) decltype(&::name) name = nullptr;
  FLUIDSYNTH_FUNCTIONS(FLUIDSYNTH_MEMBER)
#undef FLUIDSYNTH_MEMBER
};

// Opens the library on the first call, with its log and that of the ALSA library under it
// silenced (the program shows no message for a missing sound device); nullptr when it or one of
// its functions cannot be found.
const FluidSynthLibrary* OpenFluidSynth();
