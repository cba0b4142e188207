#include "set_ups.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace trombal::campaign {

namespace {

struct SetUpRow {
  SetUp set_up;
  std::string_view name;
};

constexpr SetUpRow set_up_names[] = {
    {SetUp::NoSoundDevice, "no sound device"},
    {SetUp::NullSoundDevice, "null sound device"},
    {SetUp::UnreadSoundFifo, "sound FIFO, no reader"},
    {SetUp::StalledSoundReader, "sound reader stops"},
    {SetUp::SilentViewerFifo, "viewer file silent FIFO"},
    {SetUp::StalledTerminal, "terminal stops reading"},
    {SetUp::FullDisk, "best-words file, full disk"},
    {SetUp::StalledTerminalAndSound, "terminal and tone stall"},
};

// ALSA's file plugin writes the samples, raw, into sound.fifo; its slave is
// the null device, defined here since this file replaces ALSA's own.
constexpr std::string_view fifo_device =
    "pcm.!default { type file slave.pcm { type null } file \"sound.fifo\" format \"raw\" }\n";

std::string_view configuration_for(SetUp set_up) {
  switch (set_up) {
    case SetUp::NullSoundDevice: return "pcm.!default { type null }\n";
    case SetUp::UnreadSoundFifo:
    case SetUp::StalledSoundReader:
    case SetUp::StalledTerminalAndSound: return fifo_device;
    default: return "";  // no device at all
  }
}

void make_fifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
}

int open_or_throw(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("open " + path.string());
  return fd;
}

bool mount_small_disk(const std::filesystem::path& where) {
  const std::string options = "size=" + std::to_string(full_disk_size);
  return ::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

}  // namespace

bool full_disk_available(std::string& why) {
  std::string pattern = (std::filesystem::temp_directory_path() / "trombal-disk-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    why = "no folder to try a mount in";
    return false;
  }
  const bool mounted = mount_small_disk(pattern);
  if (mounted) ::umount2(pattern.c_str(), MNT_DETACH);
  else why = std::string("a tmpfs cannot be mounted here (") + std::strerror(errno) + "; the set-up needs root)";
  ::rmdir(pattern.c_str());
  return mounted;
}

std::string_view name_of(SetUp set_up) {
  for (const SetUpRow& row : set_up_names)
    if (row.set_up == set_up) return row.name;
  return "?";
}

bool set_up_named(std::string_view name, SetUp& set_up) {
  for (const SetUpRow& row : set_up_names) {
    if (row.name == name) {
      set_up = row.set_up;
      return true;
    }
  }
  return false;
}

SetUpFixture::SetUpFixture(SetUp set_up, const std::filesystem::path& directory, int reading_for_ms,
                           std::size_t free_bytes) {
  std::ofstream(directory / sound_configuration) << configuration_for(set_up);
  switch (set_up) {
    case SetUp::UnreadSoundFifo:
      make_fifo(directory / "sound.fifo");  // nobody opens it: the writer's open waits
      break;
    case SetUp::FullDisk: {
      const std::filesystem::path disk = directory / full_disk_folder;
      std::filesystem::create_directory(disk);
      if (!mount_small_disk(disk)) throw std::runtime_error("mount " + disk.string());
      mounted_ = disk;
      std::ofstream(disk / "filler", std::ios::binary) << std::string(full_disk_size - free_bytes, 'x');
      break;
    }
    case SetUp::StalledTerminalAndSound:
      // The reader stops at once: the first tone's samples fill the FIFO.
      reading_for_ms = 0;
      [[fallthrough]];
    case SetUp::StalledSoundReader:
      make_fifo(directory / "sound.fifo");
      // Opened before the program's writer, so that its open succeeds.
      fifo_fd_ = open_or_throw(directory / "sound.fifo", O_RDONLY | O_NONBLOCK);
      reader_ = std::thread([this, reading_for_ms] { read_for(reading_for_ms); });
      break;
    case SetUp::SilentViewerFifo:
      make_fifo(directory / silent_file_name);
      // Read and write: the program's open succeeds, and its read never ends.
      fifo_fd_ = open_or_throw(directory / silent_file_name, O_RDWR | O_NONBLOCK);
      break;
    default:
      break;
  }
}

SetUpFixture::~SetUpFixture() {
  done_ = true;
  if (reader_.joinable()) reader_.join();
  if (fifo_fd_ >= 0) ::close(fifo_fd_);
  if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
}

void SetUpFixture::read_for(int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  char buffer[65536];
  while (!done_ && std::chrono::steady_clock::now() < until) {
    pollfd ready{fifo_fd_, POLLIN, 0};
    if (::poll(&ready, 1, 10) > 0) [[maybe_unused]] auto got = ::read(fifo_fd_, buffer, sizeof buffer);
  }
  // From here on the FIFO stays open and unread: once its buffer is full,
  // every write of the program's sound device waits.
}

}  // namespace trombal::campaign
