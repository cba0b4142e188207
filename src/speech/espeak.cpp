#include "speech/espeak.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "runtime/thread_without_signals.h"
#include "speech/library_quieted.h"
#include "speech/voice_choice.h"
#include "speech/voice_language_reading.h"

namespace trombal::speech {

// The library's entry points, looked up once by name.
struct Espeak::Functions {
  void* library = nullptr;
  decltype(&espeak_ng_InitializePath) initialize_path = nullptr;
  decltype(&espeak_ng_Initialize) initialize = nullptr;
  decltype(&espeak_ng_InitializeOutput) initialize_output = nullptr;
  decltype(&espeak_ng_GetSampleRate) sample_rate = nullptr;
  decltype(&espeak_ng_SetVoiceByName) set_voice = nullptr;
  decltype(&espeak_ListVoices) list_voices = nullptr;
  decltype(&espeak_ng_ClearErrorContext) clear_error_context = nullptr;
  decltype(&espeak_TextToPhonemes) text_to_phonemes = nullptr;
  decltype(&espeak_SetSynthCallback) set_synth_callback = nullptr;
  decltype(&espeak_ng_Synthesize) synthesize = nullptr;
};

namespace {

std::string library_missing(std::string_view soname) {
  return "impossible de charger la bibliothèque " + std::string(soname) + " : installez le paquet libespeak-ng1";
}

template <typename Function>
void look_up(void* library, const char* name, Function& function, std::string_view soname) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function)
    throw SpeechRefusal{"la bibliothèque " + std::string(soname) + " n'a pas la fonction " + name +
                        " : installez le paquet libespeak-ng1 à jour"};
}

// Where the samples of one synthesis go, handed to the callback through
// espeak-ng's user data.
struct SynthesisTarget {
  SpeechSound* sound;
  const std::atomic<bool>* cancelled;
};

// The voices espeak-ng lists for `languages` ("variant", "mb"; null for the
// languages' own voices).
std::vector<ListedVoice> listed(decltype(&espeak_ListVoices) list_voices, const char* languages) {
  espeak_VOICE selector{};
  selector.languages = languages;
  const espeak_VOICE** voices = list_voices(languages ? &selector : nullptr);
  std::vector<ListedVoice> found;
  for (; voices && *voices; ++voices) {
    const espeak_VOICE& voice = **voices;
    ListedVoice& listed = found.emplace_back();
    if (voice.name) listed.name = voice.name;
    if (voice.identifier) listed.identifier = voice.identifier;
    // Its languages: a priority byte and a name, again and again, up to a
    // priority of 0.
    for (const char* language = voice.languages; language && *language; language += std::strlen(language + 1) + 2)
      listed.languages.push_back({language + 1, static_cast<unsigned char>(*language)});
  }
  return found;
}

std::string unknown_voice(std::string_view voice) {
  return "voix « " + std::string(voice) + " » inconnue d'espeak-ng (voir « espeak-ng --voices »)";
}

// A number: every language's dictionary reads one, and one that reads
// nothing is a dictionary that did not load whole.
constexpr std::string_view dictionary_probe = "12";

int gather_samples(short* samples, int count, espeak_EVENT* events) {
  auto* target = events ? static_cast<SynthesisTarget*>(events->user_data) : nullptr;
  if (!target) return 0;
  if (target->cancelled && target->cancelled->load(std::memory_order_relaxed)) return 1;
  if (samples && count > 0) target->sound->samples.insert(target->sound->samples.end(), samples, samples + count);
  return 0;
}

}  // namespace

Espeak::Espeak(std::string_view voice, EspeakUse use, std::string_view soname)
    : functions_(std::make_unique<Functions>()), use_(use) {
  Functions& f = *functions_;
  // The threads the library starts take no signal: a hang-up, TERM or INT
  // must land on the program's main flow.
  const AsynchronousSignalsBlocked blocked;
  const std::string name(soname);
  // RTLD_LOCAL: its symbols serve these look-ups only. Never closed: what
  // may have started threads of its own is not safely unloaded.
  f.library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!f.library) throw SpeechRefusal{library_missing(soname)};
  look_up(f.library, "espeak_ng_InitializePath", f.initialize_path, soname);
  look_up(f.library, "espeak_ng_Initialize", f.initialize, soname);
  look_up(f.library, "espeak_ng_InitializeOutput", f.initialize_output, soname);
  look_up(f.library, "espeak_ng_GetSampleRate", f.sample_rate, soname);
  look_up(f.library, "espeak_ng_SetVoiceByName", f.set_voice, soname);
  look_up(f.library, "espeak_ListVoices", f.list_voices, soname);
  look_up(f.library, "espeak_ng_ClearErrorContext", f.clear_error_context, soname);
  look_up(f.library, "espeak_TextToPhonemes", f.text_to_phonemes, soname);
  look_up(f.library, "espeak_SetSynthCallback", f.set_synth_callback, soname);
  look_up(f.library, "espeak_ng_Synthesize", f.synthesize, soname);

  // The library's own lines (and mbrola's) would come before the
  // program's one line saying what failed.
  LibraryQuieted quieted;
  // The espeak_ng_ calls, not espeak_Initialize: that one prints its
  // failures on standard error itself.
  f.initialize_path(nullptr);  // ESPEAK_DATA_PATH, else the installed data
  espeak_ng_ERROR_CONTEXT context = nullptr;
  const espeak_ng_STATUS status = f.initialize(&context);
  f.clear_error_context(&context);
  if (status != ENS_OK)
    throw SpeechRefusal{"les données d'espeak-ng sont introuvables ou illisibles : installez le paquet "
                        "espeak-ng-data"};
  if (use == EspeakUse::sound) {
    // Synchronous output: the samples come back through the callback and
    // the program plays them itself. Preparing it still starts the
    // library's sound library, whose server client is kept away.
    quieted.keep_sound_server_away();
    if (f.initialize_output(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
      throw SpeechRefusal{"espeak-ng ne peut pas préparer sa synthèse : installez le paquet espeak-ng-data"};
  }
  sample_rate_ = f.sample_rate();
  // Only a name that espeak-ng gave reaches it: it reads a voice name as a
  // path, and into buffers of a fixed size.
  const std::optional<std::string> chosen = chosen_voice(
      voice, {listed(f.list_voices, nullptr), listed(f.list_voices, "variant"), listed(f.list_voices, "mb")});
  if (!chosen) throw SpeechRefusal{unknown_voice(voice)};
  const std::size_t printed_before = quieted.bytes_written();
  if (f.set_voice(chosen->c_str()) != ENS_OK)
    throw SpeechRefusal{"la voix « " + std::string(voice) + " » d'espeak-ng ne se charge pas : ses données ou "
                        "son programme (mbrola) manquent"};
  // A dictionary that is missing or cut short is complained of on standard
  // error, though the voice is taken; it is not read then, as the library
  // reads past the end of a short one.
  if (quieted.bytes_written() != printed_before || phonemes(dictionary_probe).empty())
    throw SpeechRefusal{"le dictionnaire d'espeak-ng de la voix « " + std::string(voice) +
                        " » est illisible : réinstallez le paquet espeak-ng-data"};
  f.set_synth_callback(gather_samples);
}

// espeak_ng_Terminate is not called: in this version it may wait forever
// for the library's own thread, and the process ends soon after anyway.
Espeak::~Espeak() = default;

std::string Espeak::phonemes(std::string_view text) {
  const std::string copy(text);  // nul-terminated for the library
  const void* position = copy.c_str();
  std::string line;
  // One clause per call; the library moves `position` on, to null at the end.
  while (position) {
    const char* clause = functions_->text_to_phonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!clause || !*clause) continue;
    if (!line.empty()) line += ' ';
    line += clause;
  }
  return line;
}

std::string Espeak::ipa(std::string_view text) {
  std::string line = read_in_voice_language(text, [this](std::string_view piece) { return phonemes(piece); });
  // One line whatever the text held.
  for (char& c : line)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return line;
}

SpeechSound Espeak::synthesise(std::string_view text, const std::atomic<bool>* cancelled) {
  if (use_ != EspeakUse::sound) throw std::logic_error("espeak-ng was made for IPA alone");
  SpeechSound sound;
  sound.sample_rate = sample_rate_;
  const std::string copy(text);
  SynthesisTarget target{&sound, cancelled};
  functions_->synthesize(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                         &target);
  return sound;
}

}  // namespace trombal::speech
