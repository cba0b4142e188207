#include "speech/voice_choice.h"

namespace trombal::speech {
namespace {

// A listed name folded for comparison: ASCII letters lowered, spaces as
// the underscores `espeak-ng --voices` shows.
std::string folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') c = '_';
  }
  return out;
}

std::string_view file_name(std::string_view identifier) {
  const std::size_t slash = identifier.rfind('/');
  return slash == std::string_view::npos ? identifier : identifier.substr(slash + 1);
}

bool named(const ListedVoice& voice, const std::string& asked) {
  return folded(voice.name) == asked || folded(file_name(voice.identifier)) == asked;
}

const ListedVoice* by_name(const std::vector<ListedVoice>& voices, const std::string& asked) {
  for (const ListedVoice& voice : voices)
    if (named(voice, asked)) return &voice;
  return nullptr;
}

// The voice whose priority for language `asked` is the best; the first
// listed among equals.
const ListedVoice* by_language(const std::vector<ListedVoice>& voices, const std::string& asked) {
  const ListedVoice* best = nullptr;
  int best_priority = 0;
  for (const ListedVoice& voice : voices)
    for (const ListedVoice::Language& language : voice.languages)
      if (folded(language.code) == asked && (!best || language.priority < best_priority)) {
        best = &voice;
        best_priority = language.priority;
      }
  return best;
}

}  // namespace

std::optional<std::string> chosen_voice(std::string_view asked, const VoiceList& list) {
  const std::size_t plus = asked.find('+');
  const std::string voice_asked = folded(asked.substr(0, plus));
  if (voice_asked.empty()) return std::nullopt;
  const ListedVoice* voice = by_language(list.voices, voice_asked);
  if (!voice) voice = by_name(list.voices, voice_asked);
  if (!voice) voice = by_name(list.mbrola, voice_asked);
  if (!voice) return std::nullopt;
  std::string chosen = voice->identifier;
  if (plus != std::string_view::npos) {
    const ListedVoice* variant = by_name(list.variants, folded(asked.substr(plus + 1)));
    if (!variant) return std::nullopt;
    chosen += '+';
    chosen += file_name(variant->identifier);
  }
  return chosen;
}

}  // namespace trombal::speech
