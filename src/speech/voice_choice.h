#pragma once
// Which of espeak-ng's voices a --voice name asks for. The name is matched
// against what espeak-ng lists (`espeak-ng --voices`, `--voices=variant`,
// `--voices=mb`) and only the identifier espeak-ng gave for the match is
// handed back to it: a name of the user's own never reaches the library,
// which reads such names as paths and into fixed buffers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::speech {

// One voice as espeak-ng lists it.
struct ListedVoice {
  std::string name;                    // "French (France)"
  std::string identifier;              // its file under the voices: "roa/fr", "!v/m3", "mb/mb-fr1"
  struct Language {
    std::string code;                  // "fr-fr", "fr"
    int priority = 0;                  // the lower, the more the voice is that language's
  };
  std::vector<Language> languages;
};

// What espeak-ng lists, in the order it lists them.
struct VoiceList {
  std::vector<ListedVoice> voices;    // the languages' own voices
  std::vector<ListedVoice> variants;  // what follows a "+": "m3", "Alex"
  std::vector<ListedVoice> mbrola;    // the voices spoken through mbrola
};

// The name to hand espeak-ng for `asked`: a voice, optionally followed by
// "+" and a variant. A voice is asked by one of its language codes (the
// voice that gives the language the best priority), its name (spaces may
// be written "_", as `espeak-ng --voices` shows them) or its file's name;
// an mbrola voice by its name or file's name; a variant by its name or
// file's name. Letter case does not matter. Nullopt when nothing listed
// matches.
std::optional<std::string> chosen_voice(std::string_view asked, const VoiceList& list);

}  // namespace trombal::speech
