#include "synth/fluidsynth_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

constexpr const char* kAlsaLibrary = "libasound.so.2";

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// FluidSynth falls back on ALSA, which prints its own errors (no card, an unknown device) on
// standard error; while a melody waits for the sound server to come back they would come at
// every try. The ALSA library that FluidSynth brought with it is told to keep quiet.
void SilenceAlsa() {
  void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(&IgnoreAlsaError);
  dlclose(alsa);
}

std::optional<FluidSynthLibrary> Open() {
  void* library = dlopen(FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  FluidSynthLibrary functions;
  bool complete = true;
#define FLUIDSYNTH_RESOLVE(name)                                                  \
  functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  complete = complete && functions.name;
  FLUIDSYNTH_FUNCTIONS(FLUIDSYNTH_RESOLVE)
#undef FLUIDSYNTH_RESOLVE
  if (!complete) {
    dlclose(library);
    return std::nullopt;
  }
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    functions.fluid_set_log_function(level, nullptr, nullptr);
  SilenceAlsa();
  return functions;
}

}  // namespace

const FluidSynthLibrary* OpenFluidSynth() {
  static const std::optional<FluidSynthLibrary> library = Open();
  return library ? &*library : nullptr;
}
