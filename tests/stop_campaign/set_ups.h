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
  FullDisk,            // the best-words file is on a small file system, full or nearly
  StalledTerminalAndSound,  // the terminal stops reading while a tone waits on a stalled device
};

inline constexpr std::array all_set_ups = {SetUp::NoSoundDevice,    SetUp::NullSoundDevice,
                                           SetUp::UnreadSoundFifo,  SetUp::StalledSoundReader,
                                           SetUp::SilentViewerFifo, SetUp::StalledTerminal,
                                           SetUp::FullDisk,         SetUp::StalledTerminalAndSound};

std::string_view name_of(SetUp set_up);
// The set-up called `name`; false when there is none.
bool set_up_named(std::string_view name, SetUp& set_up);

// The ALSA configuration every session reads, relative to its directory.
inline constexpr std::string_view sound_configuration = "sound.conf";
// The name the viewer is given in the silent FIFO set-up.
inline constexpr std::string_view silent_file_name = "VIDE.TXT";
// The folder of the full disk set-up's small file system, in the session's
// directory, and the size of that file system.
inline constexpr std::string_view full_disk_folder = "plein";
inline constexpr std::size_t full_disk_size = 64 * 1024;

// Whether this process can mount the full disk set-up's file system (a
// tmpfs: root can); `why` says why not.
bool full_disk_available(std::string& why);

class SetUpFixture {
 public:
  // Writes the sound configuration and makes the FIFOs in `directory`;
  // the stalled reader reads for `reading_for_ms`, then stops. The full
  // disk is mounted in `directory` and filled but for `free_bytes`.
  SetUpFixture(SetUp set_up, const std::filesystem::path& directory, int reading_for_ms, std::size_t free_bytes);
  // Closes the FIFO ends it holds, after the program has gone.
  ~SetUpFixture();
  SetUpFixture(const SetUpFixture&) = delete;
  SetUpFixture& operator=(const SetUpFixture&) = delete;

 private:
  void read_for(int milliseconds);

  std::filesystem::path mounted_;  // the full disk, while mounted
  int fifo_fd_ = -1;
  std::atomic<bool> done_{false};
  std::thread reader_;
};

}  // namespace trombal::campaign
