#pragma once
// One moment of the stop campaign: a scripted session of the real game in
// a pseudo-terminal (menu, word dialogue with kept words, viewer, floods of
// keys typed ahead) against one set-up, a stop sent at a point of the
// script drawn from the moment's seed, and what came of it.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "set_ups.h"

namespace trombal::campaign {

enum class Stop { HangUpSignal, Terminate, Interrupt, CloseTerminal };

inline constexpr Stop all_stops[] = {Stop::HangUpSignal, Stop::Terminate, Stop::Interrupt,
                                     Stop::CloseTerminal};

std::string_view name_of(Stop stop);

// The longest a stop may take to end the program.
inline constexpr auto end_bound = std::chrono::milliseconds(1000);
// How long a program that does not end is waited for before it is killed.
inline constexpr auto wait_cap = std::chrono::milliseconds(3000);

// What the seed chooses. The set-up and the stop go round with the seed,
// so that any run of consecutive seeds covers them evenly; the rest is drawn.
struct Moment {
  std::uint64_t seed = 0;
  SetUp set_up = SetUp::NoSoundDevice;
  Stop stop = Stop::Terminate;
  int menu_keys = 0;       // wrong keys typed ahead at the menu
  int kept_words = 0;      // words kept in the dialogue
  int dialogue_keys = 0;   // words asked for and dropped, typed ahead
  int reading_for_ms = 0;  // how long the stalled sound reader reads
  int delay_ms = 0;        // from the chosen step to the stop
  int step_draw = 0;       // picks the step, modulo the script's length
  int free_pages = 0;      // 4 KiB pages the full disk has free
};

Moment draw_moment(std::uint64_t seed);

struct MomentResult {
  Moment moment;
  std::string step;          // the step the stop came before
  std::string waiting_in;    // the system call the program waited in then
  bool ended_in_time = false;  // gone within end_bound, status 0, nothing left behind
  bool restored = false;       // terminal modes given back (not asked after a close)
  bool words_kept = false;     // every word kept before the stop is on disk, whole, or the loss reported
  std::chrono::milliseconds took{0};  // from the stop to the end (wait_cap when it did not end)
  std::string failure;         // what went wrong, empty when nothing did
};

MomentResult run_moment(const Moment& moment);

}  // namespace trombal::campaign
