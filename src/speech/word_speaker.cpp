#include "speech/word_speaker.h"

#include <chrono>

#include "runtime/thread_without_signals.h"

namespace trombal::speech {
namespace {

// How long a word waits before its sound is made. The screen that shows it
// is written before it is asked for, but the terminal still has to take
// that output in; a synthesis started at once takes the processor the
// terminal's side needs (the pseudo-terminal's flush runs on the writer's
// processor), and the screen showed a millisecond late on a busy machine.
// A millisecond is nothing to the ear.
constexpr std::chrono::milliseconds screen_first{1};

}  // namespace

WordSpeaker::WordSpeaker(Espeak& espeak, SpeechPlayer& player) : espeak_(espeak), player_(player) {
  thread_ = start_thread_without_signals([this] { speak_words(); });
}

WordSpeaker::~WordSpeaker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
    words_.clear();
    hushed_ = true;
  }
  asked_.notify_one();
  thread_.join();
  player_.cut();
}

void WordSpeaker::say(std::string_view word) {
  {
    const std::lock_guard lock(mutex_);
    words_.emplace_back(word);
  }
  asked_.notify_one();
}

void WordSpeaker::hush() {
  {
    const std::lock_guard lock(mutex_);
    words_.clear();
    hushed_ = true;
  }
  player_.cut();
}

void WordSpeaker::speak_words() {
  std::unique_lock lock(mutex_);
  for (;;) {
    asked_.wait(lock, [this] { return ending_ || !words_.empty(); });
    if (ending_) return;
    const std::string word = std::move(words_.front());
    words_.pop_front();
    hushed_ = false;
    lock.unlock();
    std::this_thread::sleep_for(screen_first);
    SpeechSound sound = espeak_.synthesise(word, &hushed_);
    lock.lock();
    // A hush that came while the word was being made drops it; one that
    // comes after say() is the player's to cut.
    if (!hushed_ && !ending_) player_.say(std::move(sound));
  }
}

}  // namespace trombal::speech
