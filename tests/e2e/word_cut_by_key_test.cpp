// A key pressed while the game says a word cuts the word off, and the next
// screen comes as fast as it does once the word is over. ALSA's default
// device is the file plugin writing into a FIFO that the test reads at the
// speech's own pace, as a sound card plays it, so that a word cut short
// ends its recording early.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game_steps.h"
#include "harness.h"
#include "piped_run.h"
#include "support/paced_wav_fifo.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using trombal::testing::PacedWavFifo;

// What the device hears, read on a thread of its own while the test plays:
// each opening of the device (one word) is one stream, over when the device
// closes.
class SpeechRecorder {
 public:
  explicit SpeechRecorder(const fs::path& fifo) : fifo_(fifo), thread_([this] { record(); }) {}
  ~SpeechRecorder() {
    stopping_ = true;
    thread_.join();
  }
  SpeechRecorder(const SpeechRecorder&) = delete;
  SpeechRecorder& operator=(const SpeechRecorder&) = delete;

  // Waits until the word being said has been heard for `seconds`.
  bool wait_for_sound(double seconds, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return heard_ >= seconds; });
  }

  // Waits for the word being said, or the next, to end; its seconds of sound.
  std::optional<double> wait_for_end(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, [&] { return !ended_.empty(); })) return std::nullopt;
    const double seconds = ended_.front();
    ended_.erase(ended_.begin());
    return seconds;
  }

 private:
  void record() {
    std::string stream;
    constexpr std::size_t kStep = 441;  // about 10 ms of speech, so that the test sees it come
    while (!stopping_) {
      const auto stop = fifo_.read_paced(stream, stream.size() + kStep, 50ms);
      const std::lock_guard lock(mutex_);
      if (stop == PacedWavFifo::Stop::Ended && !stream.empty()) {
        ended_.push_back(testing::wav_seconds(stream));
        stream.clear();
      }
      heard_ = testing::wav_seconds(stream);
      changed_.notify_all();
      if (stop == PacedWavFifo::Stop::Ended && stream.empty()) std::this_thread::sleep_for(5ms);  // no writer
    }
  }

  PacedWavFifo fifo_;
  std::mutex mutex_;
  std::condition_variable changed_;
  double heard_ = 0;            // of the word being said
  std::vector<double> ended_;  // the words over, not yet asked for
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// One syllable of four spoken ones, so that every word is the same: four
// of them take some 2 s to say.
constexpr const char* long_syllable = "bandoulimo\r\n";
constexpr const char* syllables_asked = "4";
constexpr const char* long_word = "bandoulimobandoulimobandoulimobandoulimo";

// A key on the word screen and the time until the number prompt is back.
std::chrono::milliseconds key_to_prompt(Session& session) {
  const auto start = Clock::now();
  session.send("x");
  expect_screen(session, prompt_shown, "the number prompt after the word");
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The same word is said to its end, the key pressed after it, then cut by
// the key 0.3 s into it.
TEST(GameSpeech, AKeyCutsTheWordBeingSaidAndTheNextScreenComesAtOnce) {
  SessionOptions options;
  options.command = {TROMBAL_BINARY, "--speak"};
  options.extra_env = {"ALSA_CONFIG_PATH=device.conf"};
  Session session(options);
  const fs::path directory = session.directory();
  write_file(session, "sons.dat", long_syllable);

  // Said once into a plain file first: espeak-ng and the file plugin are there.
  write_file(session, "device.conf",
             "pcm.!default { type file; slave.pcm { type null }; file \"probe.wav\"; format \"wav\" }\n");
  PipedOptions in_directory;
  in_directory.directory = directory.string();
  in_directory.extra_env = options.extra_env;
  const PipedResult probe = run_piped({TROMBAL_BINARY, "-n", "1", "-s", "1", "-f", "sons.dat", "--speak"}, in_directory);
  if (probe.status == 1) GTEST_SKIP() << "espeak-ng cannot speak here: " << probe.err;
  if (probe.err.find("aucun périphérique son") != std::string::npos)
    GTEST_SKIP() << "ALSA's file plugin did not open: " << probe.err;
  ASSERT_EQ(probe.status, 0) << probe.err;

  // The game opens the device only when it first says a word, well after this.
  SpeechRecorder heard(directory / "device.fifo");
  write_file(session, "device.conf",
             "pcm.!default { type file; slave.pcm { type null }; file \"device.fifo\"; format \"wav\" }\n");

  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);

  show_word(session, syllables_asked, long_word);
  const std::optional<double> whole = heard.wait_for_end(20s);
  ASSERT_TRUE(whole) << "the word was never said to its end";
  const auto after_the_word = key_to_prompt(session);

  show_word(session, syllables_asked, long_word);
  constexpr double kCutAt = 0.3;
  ASSERT_TRUE(heard.wait_for_sound(kCutAt, 10s)) << "the word was not said";
  const auto during_the_word = key_to_prompt(session);
  const std::optional<double> cut = heard.wait_for_end(5s);
  ASSERT_TRUE(cut) << "the word went on for 5 s after the key";

  EXPECT_GT(*whole, 1.5) << "a long word";
  // After the key comes only what the pipe, ALSA's buffer and one hand-over
  // to the device held: some 0.2 s.
  EXPECT_LT(*cut, kCutAt + 0.35) << "the word, " << *whole << " s long, went on after the key";
  EXPECT_LT(after_the_word, 100ms);
  EXPECT_LT(during_the_word, 100ms);
}

}  // namespace
}  // namespace trombal::e2e
