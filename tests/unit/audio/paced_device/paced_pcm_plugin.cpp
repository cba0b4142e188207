// An ALSA device that plays at the real rate, for the tests of the write
// path: an external plugin ("type paced") whose buffer empties as a sound
// card's does, one frame per 1/rate of a second from the start, so that a
// writer running ahead of it meets a full buffer (-EAGAIN in non-blocking
// mode) and waits for room, as on a real card. Every frame written is
// appended, as raw 16-bit samples, to the file of its "file" setting.
//
//   pcm_type.paced { lib "/path/to/the/module.so" }
//   pcm.!default { type paced; file "/path/to/samples.raw" }
//
// Running dry is no error here: the device plays on from the next frame.

#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <fcntl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

struct Paced {
  snd_pcm_ioplug_t io{};
  int out = -1;    // where the frames written go
  int timer = -1;  // ticks every 2 ms: the descriptor a writer waits on
  bool running = false;
  snd_pcm_uframes_t written = 0;  // since the last prepare
  snd_pcm_uframes_t played = 0;
  // Played frames are counted from here, at the rate.
  snd_pcm_uframes_t played_since = 0;
  Clock::time_point since;
};

Paced& paced(snd_pcm_ioplug_t* io) { return *static_cast<Paced*>(io->private_data); }

void play_on(Paced& p) {
  if (!p.running) return;
  const auto now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - p.since).count();
  const auto due = p.played_since + static_cast<snd_pcm_uframes_t>(seconds * p.io.rate);
  if (due < p.written) {
    p.played = due;
  } else {  // dry: what comes next plays from now
    p.played = p.written;
    p.played_since = p.written;
    p.since = now;
  }
}

int paced_start(snd_pcm_ioplug_t* io) {
  Paced& p = paced(io);
  p.running = true;
  p.played_since = p.played;
  p.since = Clock::now();
  return 0;
}

int paced_stop(snd_pcm_ioplug_t* io) {
  paced(io).running = false;
  return 0;
}

// The position up to the boundary (SND_PCM_IOPLUG_FLAG_BOUNDARY_WA): a whole
// buffer played between two calls is then told apart from none.
snd_pcm_sframes_t paced_pointer(snd_pcm_ioplug_t* io) {
  Paced& p = paced(io);
  play_on(p);
  return static_cast<snd_pcm_sframes_t>(p.played);
}

snd_pcm_sframes_t paced_transfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas,
                                 snd_pcm_uframes_t offset, snd_pcm_uframes_t size) {
  Paced& p = paced(io);
  const char* frames = static_cast<const char*>(areas[0].addr) + (areas[0].first + areas[0].step * offset) / 8;
  std::size_t left = size * 2;
  while (left > 0) {
    const ssize_t done = ::write(p.out, frames, left);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return -EIO;
    frames += done;
    left -= static_cast<std::size_t>(done);
  }
  p.written += size;
  return static_cast<snd_pcm_sframes_t>(size);
}

int paced_prepare(snd_pcm_ioplug_t* io) {
  Paced& p = paced(io);
  p.running = false;
  p.written = p.played = p.played_since = 0;
  return 0;
}

// Room for a period: the writer may go on.
int paced_poll_revents(snd_pcm_ioplug_t* io, struct pollfd* pfd, unsigned int, unsigned short* revents) {
  Paced& p = paced(io);
  std::uint64_t ticks;
  while (read(pfd[0].fd, &ticks, sizeof ticks) > 0) {
  }
  play_on(p);
  const snd_pcm_uframes_t room = io->buffer_size - (p.written - p.played);
  *revents = room >= io->period_size ? POLLOUT : 0;
  return 0;
}

int paced_close(snd_pcm_ioplug_t* io) {
  Paced* p = &paced(io);
  close(p->out);
  close(p->timer);
  delete p;
  return 0;
}

const snd_pcm_ioplug_callback_t callbacks = [] {
  snd_pcm_ioplug_callback_t c{};
  c.start = paced_start;
  c.stop = paced_stop;
  c.pointer = paced_pointer;
  c.transfer = paced_transfer;
  c.prepare = paced_prepare;
  c.poll_revents = paced_poll_revents;
  c.close = paced_close;
  return c;
}();

int constrain(snd_pcm_ioplug_t* io) {
  static const unsigned int access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
  static const unsigned int format[] = {SND_PCM_FORMAT_S16_LE};
  int err = 0;
  if ((err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access)) < 0 ||
      (err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, format)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 1)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, 8000, 48000)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 64 * 1024)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 256, 256 * 1024)) < 0 ||
      (err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64)) < 0)
    return err;
  return 0;
}

}  // namespace

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(paced) {
  (void)root;
  const char* file = nullptr;
  snd_config_iterator_t i, next;
  snd_config_for_each(i, next, conf) {
    snd_config_t* entry = snd_config_iterator_entry(i);
    const char* id;
    if (snd_config_get_id(entry, &id) < 0) continue;
    if (std::strcmp(id, "comment") == 0 || std::strcmp(id, "type") == 0 || std::strcmp(id, "hint") == 0) continue;
    if (std::strcmp(id, "file") == 0 && snd_config_get_string(entry, &file) == 0) continue;
    return -EINVAL;
  }
  if (file == nullptr || stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;

  auto* p = new Paced;
  p->out = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  p->timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  const itimerspec every_2ms{{0, 2000000}, {0, 2000000}};
  if (p->out < 0 || p->timer < 0 || timerfd_settime(p->timer, 0, &every_2ms, nullptr) < 0) {
    const int err = errno;
    if (p->out >= 0) close(p->out);
    if (p->timer >= 0) close(p->timer);
    delete p;
    return -err;
  }
  p->io.version = SND_PCM_IOPLUG_VERSION;
  p->io.name = "paced test device";
  p->io.flags = SND_PCM_IOPLUG_FLAG_BOUNDARY_WA;
  p->io.poll_fd = p->timer;
  p->io.poll_events = POLLIN;
  p->io.callback = &callbacks;
  p->io.private_data = p;
  int err = snd_pcm_ioplug_create(&p->io, name, stream, mode);
  if (err < 0) {
    close(p->out);
    close(p->timer);
    delete p;
    return err;
  }
  if ((err = constrain(&p->io)) < 0) {
    snd_pcm_ioplug_delete(&p->io);  // closes through paced_close
    return err;
  }
  *pcmp = p->io.pcm;
  return 0;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(paced)
}
