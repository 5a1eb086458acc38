/*
 * Loads FluidSynth at run time and resolves the listed functions, all or nothing. The first call
 * does the work; later calls get the same outcome, a failure included.
 */
#include "notice/fluidsynth_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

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
    // Closed only on failure: the resolved pointers need the library to stay loaded.
    dlclose(library);
    return std::nullopt;
  }
  // Null handlers keep the library from printing its own messages.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    functions.fluid_set_log_function(level, nullptr, nullptr);
  return functions;
}

}  // namespace

const FluidSynthLibrary* OpenFluidSynth() {
  static const std::optional<FluidSynthLibrary> library = Open();
  return library ? &*library : nullptr;
}
