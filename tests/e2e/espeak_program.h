#pragma once
// espeak-ng's own command-line program, the independent check of the IPA
// that the program writes.

#include <optional>
#include <string>

namespace trombal::e2e {

// What `espeak-ng -q --ipa -v fr WORD` prints, its blanks at both ends
// taken off; nullopt when the program is not installed.
std::optional<std::string> espeak_program_ipa(const std::string& word);

// Whether the program finds libespeak-ng: then its tables count
// syllabes_orales from espeak-ng's IPA, and by rule otherwise.
bool espeak_ng_installed();

}  // namespace trombal::e2e
