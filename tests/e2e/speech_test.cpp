// IPA and speech through espeak-ng, end to end: each word's IPA beside it
// in batch mode, checked against espeak-ng's own command-line program; the
// words said with no sound device; and every refusal (unknown voice,
// missing data), in batch mode and before the game draws anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "espeak_program.h"
#include "game_steps.h"
#include "harness.h"
#include "piped_run.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

// ALSA with no device at all: the configuration names none.
const std::string no_sound_device = "ALSA_CONFIG_PATH=/dev/null";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Speech : public ::testing::Test {
 protected:
  PipedResult run(std::vector<std::string> arguments, PipedOptions options = {}) const {
    arguments.insert(arguments.begin(), TROMBAL_BINARY);
    if (options.directory == ".") options.directory = directory_.path().string();
    return run_piped(arguments, options);
  }
  testing::TempDirectory directory_;
};

// Whole words as one-syllable slots, so that each line of -s 1 is one of
// them; in code page 437, as syllable files are ("\x83" is "â", "\x82" "é").
TEST_F(Speech, EachWordsIpaIsWhatEspeakNgsOwnProgramGives) {
  const std::vector<std::pair<std::string, std::string>> words = {
      {"bonjour", "bonjour"},           {"ch\x83teau", "château"},     {"aujourd'hui", "aujourd'hui"},
      {"oiseau", "oiseau"},             {"\x82l\x82phant", "éléphant"}, {"brouillard", "brouillard"},
      {"gronkphoubli", "gronkphoubli"}, {"pairuiblui", "pairuiblui"},   {"trejoinchlac", "trejoinchlac"},
      {"schtroumpf", "schtroumpf"},     {"kwazibou", "kwazibou"},       {"glouftruccla", "glouftruccla"},
  };
  std::string file;
  for (const auto& [bytes, shown] : words) file += bytes + ",";
  directory_.write("mots.dat", file.substr(0, file.size() - 1) + "\r\n");

  std::map<std::string, std::string> expected;
  for (const auto& [bytes, shown] : words) {
    const auto ipa = espeak_program_ipa(shown);
    if (!ipa) GTEST_SKIP() << "espeak-ng, the command-line program, is not installed";
    expected[shown] = *ipa;
  }

  const PipedResult result = run({"-n", "200", "-s", "1", "--seed", "7", "-f", "mots.dat", "--ipa"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 200u);
  std::map<std::string, int> seen;
  for (const std::string& line : lines) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string word = line.substr(0, tab);
    ASSERT_TRUE(expected.contains(word)) << line;
    EXPECT_EQ(line.substr(tab + 1), expected[word]) << word;
    ++seen[word];
  }
  EXPECT_EQ(seen.size(), words.size()) << "200 draws reach every word";

  // The same seed gives the same words with and without --ipa.
  const PipedResult plain = run({"-n", "200", "-s", "1", "--seed", "7", "-f", "mots.dat"});
  std::string words_only;
  for (const std::string& line : lines) words_only += line.substr(0, line.find('\t')) + "\n";
  EXPECT_EQ(plain.out, words_only);
}

// espeak-ng cuts a long text into clauses; the IPA stays one line.
TEST_F(Speech, AWordOfFiveThousandLettersHasItsIpaOnOneLine) {
  std::string word;
  while (word.size() < 5000) word += "bra";
  word.resize(5000);
  directory_.write("long.dat", word + "\r\n");
  const PipedResult result = run({"-n", "1", "-s", "1", "-f", "long.dat", "--ipa"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_TRUE(lines[0].starts_with(word + "\t"));
  EXPECT_GT(lines[0].size(), word.size() + 1000) << "the IPA is there, not cut short";
}

TEST_F(Speech, WithNoSoundDeviceTheWordsAreWrittenAndOneNoteSaysSo) {
  directory_.write("syl.dat", "ba,klo,mi,trou,re\r\n");
  PipedOptions options;
  options.extra_env = {no_sound_device};
  const PipedResult result = run({"-n", "3", "--seed", "1", "-f", "syl.dat", "--speak"}, options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(lines_of(result.out).size(), 3u);
  EXPECT_EQ(result.out, run({"-n", "3", "--seed", "1", "-f", "syl.dat"}).out);
  EXPECT_EQ(result.err, "trombal: aucun périphérique son : les mots ne sont pas dits\n");
}

// The 16-bit mono samples of a WAV file's data chunk, and its rate; empty
// when the file is not such a WAV.
struct Recording {
  std::vector<std::int16_t> samples;
  int rate = 0;
};

Recording read_wav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  Recording recording;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return recording;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = number(at + 4, 4);
    if (id == "fmt ") {
      if (number(at + 10, 2) != 1 || number(at + 22, 2) != 16) return recording;  // mono, 16 bits
      recording.rate = static_cast<int>(number(at + 12, 4));
    } else if (id == "data") {
      // The file plugin may leave the size unset while it writes: the rest.
      const std::size_t end = std::min(bytes.size(), at + 8 + (size ? size : bytes.size()));
      for (std::size_t i = at + 8; i + 1 < end; i += 2)
        recording.samples.push_back(static_cast<std::int16_t>(number(i, 2)));
      break;
    }
    at += 8 + size + (size & 1);
  }
  return recording;
}

// Stretches of sound, in seconds: 10 ms windows with a sample beyond a
// whisper, a quiet of less than 150 ms (a stop consonant's closure) left
// inside a stretch.
std::vector<std::pair<double, double>> stretches_of_sound(const Recording& recording) {
  const std::size_t window = static_cast<std::size_t>(recording.rate) / 100;
  std::vector<std::pair<double, double>> stretches;
  for (std::size_t start = 0; window > 0 && start + window <= recording.samples.size(); start += window) {
    bool loud = false;
    for (std::size_t i = start; i < start + window; ++i) loud = loud || std::abs(recording.samples[i]) > 300;
    if (!loud) continue;
    const double from = static_cast<double>(start) / recording.rate;
    const double to = static_cast<double>(start + window) / recording.rate;
    if (!stretches.empty() && from - stretches.back().second < 0.15) {
      stretches.back().second = to;
    } else {
      stretches.emplace_back(from, to);
    }
  }
  return stretches;
}

// ALSA's file plugin in front of its null device: what is said is written
// to a WAV file, as fast as it comes.
TEST_F(Speech, ThreeWordsSaidAreThreeStretchesOfSoundWithSilenceBetween) {
  const fs::path recording = directory_.path() / "paroles.wav";
  directory_.write("son.conf", "pcm.!default { type file; slave.pcm { type null }; file \"" + recording.string() +
                                   "\"; format \"wav\" }\n");
  PipedOptions options;
  options.extra_env = {"ALSA_CONFIG_PATH=" + (directory_.path() / "son.conf").string()};
  const PipedResult result =
      run({"-n", "3", "--speak", "--seed", "1", "-f", std::string(TROMBAL_SOURCE_DIR) + "/data/sons.dat"}, options);
  ASSERT_EQ(result.status, 0) << result.err;
  if (result.err.find("aucun périphérique son") != std::string::npos)
    GTEST_SKIP() << "ALSA's file plugin did not open: " << result.err;
  EXPECT_EQ(lines_of(result.out).size(), 3u);
  const Recording sound = read_wav(recording);
  ASSERT_GT(sound.rate, 0) << "no WAV recording at " << recording;
  const auto stretches = stretches_of_sound(sound);
  ASSERT_EQ(stretches.size(), 3u) << "recording of " << sound.samples.size() << " samples";
  for (const auto& [from, to] : stretches) EXPECT_GE(to - from, 0.2) << from << " s to " << to << " s";
}

// Data that espeak-ng cannot read: an espeak-ng-data folder without its files.
std::string empty_espeak_data(const fs::path& where) {
  fs::create_directories(where / "espeak-ng-data");
  return "ESPEAK_DATA_PATH=" + where.string();
}

// The installed data, where libespeak-ng1 keeps it on this machine.
fs::path installed_espeak_data() {
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu/espeak-ng-data", "/usr/lib/aarch64-linux-gnu/espeak-ng-data",
                             "/usr/share/espeak-ng-data"})
    if (fs::exists(fs::path(folder) / "fr_dict")) return folder;
  return {};
}

enum class Data { installed, empty, cut_dictionary };

// A copy of the installed data whose French dictionary is cut to its first
// `kept` bytes.
std::string damaged_espeak_data(const fs::path& where, std::size_t kept) {
  const fs::path installed = installed_espeak_data();
  if (installed.empty()) return {};
  fs::create_directories(where);
  fs::copy(installed, where / "espeak-ng-data", fs::copy_options::recursive);
  fs::resize_file(where / "espeak-ng-data" / "fr_dict", kept);
  return "ESPEAK_DATA_PATH=" + where.string();
}

struct Refusal {
  const char* test_name;
  std::vector<std::string> arguments;
  Data data;
  const char* message;
  friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.test_name; }
};

const char* const unknown_voice = "trombal: voix « zz-inconnue » inconnue d'espeak-ng (voir « espeak-ng --voices »)\n";
const char* const missing_data =
    "trombal: les données d'espeak-ng sont introuvables ou illisibles : installez le paquet espeak-ng-data\n";
const char* const cut_dictionary =
    "trombal: le dictionnaire d'espeak-ng de la voix « fr » est illisible : réinstallez le paquet espeak-ng-data\n";
const std::string long_variant = "fr+" + std::string(37, 'a');
const std::string long_variant_refused =
    "trombal: voix « " + long_variant + " » inconnue d'espeak-ng (voir « espeak-ng --voices »)\n";

class SpeechRefusal : public Speech, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SpeechRefusal, EndsWithOneLineAndStatusOneBeforeAnyWord) {
  const Refusal& refusal = GetParam();
  directory_.write("syl.dat", "ba,klo\r\n");
  PipedOptions options;
  options.extra_env = {no_sound_device};
  if (refusal.data == Data::empty) options.extra_env.push_back(empty_espeak_data(directory_.path() / "data"));
  if (refusal.data == Data::cut_dictionary) {
    // Cut further in, the dictionary loads without a complaint and the
    // library reads past its end at the first word: beyond a check.
    for (const std::size_t kept : {0, 100, 1000}) {
      const std::string data = damaged_espeak_data(directory_.path() / ("data" + std::to_string(kept)), kept);
      if (data.empty()) GTEST_SKIP() << "espeak-ng's data is not where this test looks for it";
      options.extra_env.push_back(data);
      const PipedResult result = run(refusal.arguments, options);
      EXPECT_EQ(result.status, 1) << kept;
      EXPECT_EQ(result.out, "") << kept;
      EXPECT_EQ(result.err, refusal.message) << kept;
      options.extra_env.pop_back();
    }
    return;
  }
  const PipedResult result = run(refusal.arguments, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    , SpeechRefusal,
    ::testing::Values(
        Refusal{"IpaWithAnUnknownVoice", {"-n", "2", "-f", "syl.dat", "--ipa", "--voice=zz-inconnue"}, Data::installed,
                unknown_voice},
        Refusal{"SpeakWithAnUnknownVoice", {"-n", "2", "-f", "syl.dat", "--speak", "--voice", "zz-inconnue"},
                Data::installed, unknown_voice},
        Refusal{"IpaWithoutData", {"-n", "2", "-f", "syl.dat", "--ipa"}, Data::empty, missing_data},
        Refusal{"SpeakWithoutData", {"-n", "2", "-f", "syl.dat", "--speak"}, Data::empty, missing_data},
        Refusal{"LikeIpaWithAnUnknownVoice", {"--like=maison", "--ipa", "--voice=zz-inconnue"}, Data::installed,
                unknown_voice},
        Refusal{"LikeSpeakWithoutData", {"--like-file=absent.txt", "--speak"}, Data::empty, missing_data},
        Refusal{"GameWithAnUnknownVoice", {"--speak", "--voice=zz-inconnue"}, Data::installed, unknown_voice},
        Refusal{"GameWithoutData", {"--speak"}, Data::empty, missing_data},
        // Names that crashed the library, and one that it loads but cannot
        // speak with, whose own lines (espeak-ng's, mbrola's) are not shown.
        Refusal{"IpaWithTheVoiceDot", {"-n", "1", "-f", "syl.dat", "--ipa", "--voice=."}, Data::installed,
                "trombal: voix « . » inconnue d'espeak-ng (voir « espeak-ng --voices »)\n"},
        Refusal{"IpaWithTheVoiceDotDot", {"-n", "1", "-f", "syl.dat", "--ipa", "--voice=.."}, Data::installed,
                "trombal: voix « .. » inconnue d'espeak-ng (voir « espeak-ng --voices »)\n"},
        Refusal{"IpaWithALongVariant", {"-n", "1", "-f", "syl.dat", "--ipa", "--voice=" + long_variant},
                Data::installed, long_variant_refused.c_str()},
        Refusal{"GameWithALongVariant", {"--speak", "--voice=" + long_variant}, Data::installed,
                long_variant_refused.c_str()},
        Refusal{"GameWithTheVoiceDot", {"--speak", "--voice=."}, Data::installed,
                "trombal: voix « . » inconnue d'espeak-ng (voir « espeak-ng --voices »)\n"},
        Refusal{"IpaWithAnMbrolaVoiceWithoutMbrola", {"-n", "1", "-f", "syl.dat", "--ipa", "--voice=mb-fr1"},
                Data::installed,
                "trombal: la voix « mb-fr1 » d'espeak-ng ne se charge pas : ses données ou son programme (mbrola) "
                "manquent\n"},
        Refusal{"IpaWithACutDictionary", {"-n", "1", "-f", "syl.dat", "--ipa"}, Data::cut_dictionary, cut_dictionary},
        Refusal{"SpeakWithACutDictionary", {"-n", "1", "-f", "syl.dat", "--speak"}, Data::cut_dictionary,
                cut_dictionary}),
    [](const auto& info) { return std::string(info.param.test_name); });

// Voices as `espeak-ng --voices` lists them: by language code, by name, with
// a variant; the same voice by any of its names reads the same.
TEST_F(Speech, VoicesAreTakenAsEspeakNgListsThem) {
  directory_.write("syl.dat", "pairuiblui\r\n");
  const auto ipa_with = [&](const std::string& voice) {
    const PipedResult result = run({"-n", "1", "-s", "1", "-f", "syl.dat", "--ipa", "--voice=" + voice});
    EXPECT_EQ(result.status, 0) << voice << ": " << result.err;
    EXPECT_EQ(result.err, "") << voice;
    return result.out;
  };
  const std::string french = ipa_with("fr");
  EXPECT_TRUE(french.starts_with("pairuiblui\t")) << french;
  for (const char* voice : {"fr-fr", "FR-FR", "French_(France)", "fr+m3", "fr-fr+Alex"})
    EXPECT_EQ(ipa_with(voice), french) << voice;
  const std::string british = ipa_with("en-gb");
  EXPECT_NE(british, french);
  EXPECT_EQ(ipa_with("en"), british);
  EXPECT_NE(ipa_with("en-us"), french);
}

// Words that espeak-ng's French dictionary hands to English are read in
// French: no change of language in the IPA, as there was for every one of
// these.
TEST_F(Speech, TheIpaStaysInTheVoicesLanguage) {
  directory_.write("mots.dat", "stradameree,quitantneme,bleekspon,clocclearf,vranchoidzing,cheesurenico\r\n");
  const PipedResult result = run({"-n", "60", "-s", "1", "--seed", "3", "-f", "mots.dat", "--ipa"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 60u);
  for (const std::string& line : lines) {
    const std::string ipa = line.substr(line.find('\t') + 1);
    EXPECT_FALSE(ipa.empty()) << line;
    EXPECT_EQ(ipa.find('('), std::string::npos) << line;
    EXPECT_EQ(ipa.find("ɹ"), std::string::npos) << line;
  }
}

// espeak-ng's sound library starts a sound server client, which makes a
// folder in the temporary folder and one in the home: nothing of it is
// left by --ipa, which hears nothing, nor by --speak.
TEST_F(Speech, NothingIsLeftInTheHomeOrTheTemporaryFolder) {
  directory_.write("syl.dat", "ba,klo\r\n");
  const fs::path home = directory_.path() / "home";
  const fs::path temporary = directory_.path() / "tmp";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-n", "2", "-f", "syl.dat", "--ipa"},
        std::vector<std::string>{"-n", "2", "-f", "syl.dat", "--speak", "--ipa"}}) {
    fs::create_directories(home);
    fs::create_directories(temporary);
    PipedOptions options;
    options.extra_env = {"HOME=" + home.string(), "TMPDIR=" + temporary.string(), "XDG_RUNTIME_DIR=",
                         "XDG_CONFIG_HOME=", no_sound_device};
    const PipedResult result = run(arguments, options);
    EXPECT_EQ(result.status, 0) << arguments.back() << ": " << result.err;
    EXPECT_TRUE(fs::is_empty(home)) << arguments.back() << ": " << fs::directory_iterator(home)->path();
    EXPECT_TRUE(fs::is_empty(temporary)) << arguments.back() << ": " << fs::directory_iterator(temporary)->path();
    fs::remove_all(home);
    fs::remove_all(temporary);
  }
}

// In a terminal, the game's refusal is the one line, on a screen the game
// never drew: the normal screen, the line at its top, nothing else.
TEST(GameSpeech, ARefusalComesBeforeAnyScreen) {
  SessionOptions options;
  options.command = {TROMBAL_BINARY, "--speak", "--voice=zz-inconnue"};
  Session session(options);
  EXPECT_EQ(session.wait_exit(), 1);
  session.settle();
  EXPECT_TRUE(row_is(session, 1, "trombal: voix \xae zz-inconnue \xaf inconnue d'espeak-ng (voir \xae espeak-ng --voices \xaf)"))
      << session.picture();
  for (int row = 2; row <= 25; ++row) EXPECT_TRUE(row_is(session, row, "")) << session.picture();
}

// With --speak the game plays as before: to the menu, a word, and out.
TEST(GameSpeech, TheGamePlaysWithSpeak) {
  SessionOptions options = frozen_session();
  options.command = {TROMBAL_BINARY, "--speak"};
  options.extra_env.push_back(no_sound_device);
  Session session(options);
  write_file(session, "sons.dat", "ba,ko\r\n");
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  type_answer(session, 1, 21, "2");
  ASSERT_TRUE(session.wait_for([](const Session& s) { return s.row_text(1).starts_with("Le mot est:"); }, 5s))
      << session.picture();
  answer_word(session, "x");
}

}  // namespace
}  // namespace trombal::e2e
