#include "scripted_run.h"

#include <iostream>
#include <vector>

namespace trombal::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto quiet = 150ms;
constexpr int words_shown = 20;
constexpr const char* best_words_file = "laids.txt";

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string spread(const std::string& word) {
  std::string text;
  for (char c : word) {
    text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    text += ' ';
  }
  return text;
}

class Script {
 public:
  Script(e2e::Session& session, const SettledStep& settled) : session_(session), settled_(settled) {}

  // Sends keys, waits for the text, lets the output settle, reports the step.
  bool step(const std::string& label, std::string_view keys, int row, int column, std::string_view text) {
    session_.send(keys);
    if (!text.empty() && !session_.wait_for_text(row, column, text, 20s)) {
      std::cerr << "bench: no \"" << text << "\" after step " << label << "\n" << session_.picture();
      return false;
    }
    session_.settle(quiet);
    settled_(label);
    return true;
  }

  bool run() {
    if (!step("title", "", 11, 29, "P R E S S")) return false;
    if (!step("menu over title", " ", 10, 28, "a) Generer")) return false;
    for (const char* key : {"z", "A", "1"})
      if (!step("wrong key", key, 0, 0, "")) return false;
    if (!step("menu key a", "a", 1, 1, "Nom du fichier")) return false;
    if (!step("typed answer", best_words_file, 1, 50, best_words_file)) return false;
    if (!step("instructions", "\r", 5, 1, "Press any key...")) return false;
    if (!step("number prompt", " ", 1, 1, "Nombre de syllabes->")) return false;
    std::vector<std::string> kept;
    for (int i = 0; i < words_shown; ++i) {
      if (!step("typed answer", "3", 1, 21, "3")) return false;
      if (!step("word screen", "\r", 1, 1, "Le mot est:")) return false;
      const bool keep = i % 2 == 0;
      if (keep) kept.push_back(trimmed(session_.row_text(2)));
      if (!step("number prompt", keep ? "+" : "-", 1, 1, "Nombre de syllabes->")) return false;
    }
    if (!step("typed answer", "0", 1, 21, "0")) return false;
    if (!step("menu after dialogue", "\r", 10, 28, "a) Generer")) return false;
    if (!step("viewer prompt", "b", 20, 1, "Nom du fichier des meilleurs")) return false;
    if (!step("typed answer", best_words_file, 20, 38, best_words_file)) return false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const std::string shown = spread(kept[i]);
      const int column = 40 - static_cast<int>(kept[i].size());
      if (!step(i == 0 ? "viewer backdrop and first word" : "viewer word", i == 0 ? "\r" : " ", 11, column, shown))
        return false;
    }
    if (!step("menu after viewer", " ", 10, 28, "a) Generer")) return false;
    session_.send("c");
    if (!session_.wait_exit(20s)) {
      std::cerr << "bench: the program did not end after c\n";
      return false;
    }
    settled_("exit");
    return true;
  }

 private:
  e2e::Session& session_;
  const SettledStep& settled_;
};

}  // namespace

bool run_script(e2e::Session& session, const SettledStep& settled) { return Script(session, settled).run(); }

}  // namespace trombal::bench
