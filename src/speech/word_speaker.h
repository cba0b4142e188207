#pragma once
// Words said one after another without holding up whoever asks: a thread of
// its own makes each word's sound and hands it to the player, so that the
// screen is drawn and keys are read while the word is being made.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "audio/speech_player.h"
#include "speech/espeak.h"

namespace trombal::speech {

class WordSpeaker {
 public:
  // `espeak` is used by the speaker's thread alone, while the speaker
  // lives; both it and `player` outlive the speaker.
  WordSpeaker(Espeak& espeak, SpeechPlayer& player);
  // Hushes and waits for the thread, which stops within one clause.
  ~WordSpeaker();
  WordSpeaker(const WordSpeaker&) = delete;
  WordSpeaker& operator=(const WordSpeaker&) = delete;

  // Says UTF-8 `word` after those already asked for; returns at once.
  void say(std::string_view word);

  // Drops every word not yet said and cuts the one being said; returns at
  // once.
  void hush();

 private:
  void speak_words();

  Espeak& espeak_;
  SpeechPlayer& player_;
  std::mutex mutex_;
  std::condition_variable asked_;
  std::deque<std::string> words_;
  bool ending_ = false;
  // Set by hush(): the synthesis under way stops and its sound is dropped.
  std::atomic<bool> hushed_{false};
  std::thread thread_;
};

}  // namespace trombal::speech
