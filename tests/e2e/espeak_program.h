#pragma once
// espeak-ng's own command-line program, the independent check of the IPA
// that the program writes.

#include <optional>
#include <string>

namespace trombal::e2e {

// What `espeak-ng -q --ipa -v fr WORD` prints, its blanks at both ends
// taken off; nullopt when the program is not installed.
std::optional<std::string> espeak_program_ipa(const std::string& word);

}  // namespace trombal::e2e
