// The sound device: open while anything sounds and a few seconds after, closed when its sound
// server is gone, and opened again while a stream runs.
#include "synth/fluidsynth_synthesizer.h"

namespace {

constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};
// The sound device takes 128 frames at a time (2.9 ms at 44.1 kHz) and holds at most eight:
// a note is handed over at most one period after it is asked for, and a stop is heard within
// the few periods that are already buffered.
constexpr int kPeriodFrames = 128;
constexpr int kPeriods = 8;
// The sound device stays open while anything sounds and this long after: an idle program keeps
// no audio stream running. A stream that starts opens it again.
constexpr int kQuietSecondsBeforeClosing = 3;
// While the device is open, or a stream runs without one, it is looked at this often. A device
// that has rendered nothing for this long has lost its sound server (FluidSynth's driver thread
// ends at its first failed write): it is closed, and opened again while a stream runs. A stream
// that runs without a device tries again at this pace. Nothing wakes an idle program.
constexpr auto kDeviceCheck = std::chrono::milliseconds(500);

int RenderCallback(void* data, int frames, int, float*[], int outputs, float* out[]) {
  if (outputs < 2) return FLUID_FAILED;
  static_cast<MelodySynthesizer::Impl*>(data)->Render(out[0], out[1], frames);
  return FLUID_OK;
}

}  // namespace

// Opens the sound device when a stream starts and closes it once all has been quiet for a while,
// or at once when it has stopped rendering; while a stream runs without a device, tries to open
// one every kDeviceCheck. Opening and closing happen outside the lock, which the rendering thread
// takes.
void MelodySynthesizer::Impl::KeepSoundDevice() {
  {
    std::unique_lock lock(loadedMutex);
    loaded.wait(lock, [this] { return state != State::kLoading; });
  }
  if (state != State::kReady || !options.toSoundDevice) return;
  // A process's first connection to the sound server takes a millisecond or two longer than the
  // later ones: it is made now, while nothing plays, and closed again at once.
  if (OpenAudioDriver()) CloseAudioDriver();
  const std::int64_t quietFrames = std::int64_t{kQuietSecondsBeforeClosing} * sampleRate;
  std::unique_lock lock(mutex);
  while (!ending) {
    const auto now = SteadyClock::now();
    const bool wanted = runningStreams > 0 || (driver && frames - lastSoundFrame < quietFrames);
    if (driver && (!wanted || DeviceStalled(now))) {
      lock.unlock();
      CloseAudioDriver();
      lock.lock();
    } else if (!driver && wanted && now >= nextOpening) {
      lock.unlock();
      const bool opened = OpenAudioDriver();
      lock.lock();
      nextOpening = opened ? SteadyClock::time_point{} : now + kDeviceCheck;
      watchedFrames = frames;
      watchedSince = SteadyClock::now();
    } else if (driver) {
      deviceWanted.wait_for(lock, kDeviceCheck);
    } else if (wanted) {
      deviceWanted.wait_until(lock, nextOpening);
    } else {
      deviceWanted.wait(lock);
    }
  }
}

bool MelodySynthesizer::Impl::DeviceStalled(SteadyClock::time_point now) {
  if (frames != watchedFrames) {
    watchedFrames = frames;
    watchedSince = now;
    return false;
  }
  return now - watchedSince >= kDeviceCheck;
}

bool MelodySynthesizer::Impl::OpenAudioDriver() {
  fluid->fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid->fluid_settings_setint(settings, "audio.periods", kPeriods);
  for (const char* name : kAudioDrivers) {
    fluid->fluid_settings_setstr(settings, "audio.driver", name);
    driver = fluid->new_fluid_audio_driver2(settings, RenderCallback, this);
    if (driver) return true;
  }
  return false;
}

void MelodySynthesizer::Impl::CloseAudioDriver() {
  fluid->delete_fluid_audio_driver(driver);
  driver = nullptr;
}
