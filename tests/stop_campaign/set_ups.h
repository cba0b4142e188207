#pragma once
// The set-ups a stop is tried against: what the program's sound device, its
// viewer's file and its terminal do meanwhile. A SetUpFixture prepares a
// session's directory for one of them and holds what must live while the
// program runs (the ends of FIFOs, a reader that stops reading).

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace trombal::campaign {

enum class SetUp {
  NoSoundDevice,       // ALSA knows no device: the tones keep their time silently
  NullSoundDevice,     // ALSA's null device takes samples as fast as they come
  UnreadSoundFifo,     // the device writes into a FIFO that nobody opens
  StalledSoundReader,  // the FIFO's reader reads for a while, then stops
  SilentViewerFifo,    // the viewer's file is a FIFO whose writer never writes
  StalledTerminal,     // the terminal stops reading the program's output
};

inline constexpr std::array all_set_ups = {SetUp::NoSoundDevice,    SetUp::NullSoundDevice,
                                           SetUp::UnreadSoundFifo,  SetUp::StalledSoundReader,
                                           SetUp::SilentViewerFifo, SetUp::StalledTerminal};

std::string_view name_of(SetUp set_up);
// The set-up called `name`; false when there is none.
bool set_up_named(std::string_view name, SetUp& set_up);

// The ALSA configuration every session reads, relative to its directory.
inline constexpr std::string_view sound_configuration = "sound.conf";
// The name the viewer is given in the silent FIFO set-up.
inline constexpr std::string_view silent_file_name = "VIDE.TXT";

class SetUpFixture {
 public:
  // Writes the sound configuration and makes the FIFOs in `directory`;
  // the stalled reader reads for `reading_for_ms`, then stops.
  SetUpFixture(SetUp set_up, const std::filesystem::path& directory, int reading_for_ms);
  // Closes the FIFO ends it holds, after the program has gone.
  ~SetUpFixture();
  SetUpFixture(const SetUpFixture&) = delete;
  SetUpFixture& operator=(const SetUpFixture&) = delete;

 private:
  void read_for(int milliseconds);

  int fifo_fd_ = -1;
  std::atomic<bool> done_{false};
  std::thread reader_;
};

}  // namespace trombal::campaign
