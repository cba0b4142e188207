#include "game_steps.h"

#include <cstdint>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "support/file_bytes.h"

namespace trombal::e2e {

namespace {

constexpr std::string_view naming_text = "Nom du fichier pour sauver vos meilleurs mots -> ";
constexpr std::string_view number_prompt = "Nombre de syllabes->";
constexpr std::string_view viewer_prompt = "Nom du fichier des meilleurs mots -> ";

bool text_at(const Session& session, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (session.cell(row, column + static_cast<int>(i)).character != static_cast<std::uint8_t>(text[i])) {
      return false;
    }
  }
  return true;
}

bool cursor_at(const Session& session, int row, int column) {
  return session.cursor_row() == row && session.cursor_column() == column;
}

}  // namespace

SessionOptions frozen_session() {
  SessionOptions options;
  options.frozen_time = "2026-12-30 12:30:00.25";
  return options;
}

void write_file(const Session& session, std::string_view name, std::string_view bytes) {
  trombal::testing::write_bytes(std::filesystem::path(session.directory()) / name, bytes);
}

void expect_screen(Session& session, const std::function<bool(const Session&)>& condition, std::string_view what,
                   std::chrono::milliseconds timeout) {
  if (!session.wait_for(condition, timeout)) {
    throw std::runtime_error("never shown: " + std::string(what) + "\n" + session.picture());
  }
}

bool row_is(const Session& session, int row, std::string_view text) {
  std::string expected(text);
  expected.resize(static_cast<std::size_t>(session.columns()), ' ');
  return session.row_text(row) == expected;
}

void go_to_menu(Session& session) {
  expect_screen(session, [](const Session& s) { return text_at(s, 11, 29, "P R E S S"); }, "the title",
                first_screen);
  session.send(" ");
  await_menu(session);
}

std::chrono::steady_clock::duration quit_behind_twenty_wrong_keys(Session& session) {
  session.settle();
  const auto start = std::chrono::steady_clock::now();
  session.send(std::string(20, 'x'));
  session.send("c");
  if (session.wait_exit() != 0) throw std::runtime_error("no end with status 0 after \"c\"\n" + session.picture());
  return std::chrono::steady_clock::now() - start;
}

void await_menu(Session& session) {
  expect_screen(
      session,
      [](const Session& s) {
        return text_at(s, 10, 28, "a) Generer des mots laids") && text_at(s, 12, 28, "c) Quitter Trombal");
      },
      "the menu");
}

void enter_dialogue(Session& session, std::string_view name) {
  session.send("a");
  expect_screen(
      session,
      [](const Session& s) { return text_at(s, 1, 1, naming_text) && text_at(s, 3, 1, "Attention!!") && cursor_at(s, 1, 50); },
      "the naming screen");
  type_answer(session, 1, 50, name);
  expect_screen(session, [](const Session& s) { return text_at(s, 5, 1, "Press any key..."); },
                "the instruction screen");
}

void leave_instructions(Session& session) {
  session.send(" ");
  expect_screen(session, prompt_shown, "the first number prompt");
}

void type_answer(Session& session, int row, int column, std::string_view answer) {
  session.send(answer);
  // The echo shows the editor has taken every byte, so Enter cannot overtake
  // them. Bytes past column 80 wrap to the next rows.
  const int start = (row - 1) * session.columns() + column - 1;
  expect_screen(
      session,
      [&](const Session& s) {
        for (std::size_t i = 0; i < answer.size(); ++i) {
          const int at = start + static_cast<int>(i);
          if (s.cell(at / s.columns() + 1, at % s.columns() + 1).character != static_cast<std::uint8_t>(answer[i])) {
            return false;
          }
        }
        return true;
      },
      "the echo of the answer \"" + std::string(answer) + "\"");
  session.send(Session::enter);
}

bool prompt_shown(const Session& session) {
  if (!row_is(session, 1, std::string(number_prompt) + "      (Maximum 10)") || !cursor_at(session, 1, 21)) {
    return false;
  }
  for (int row = 2; row <= session.rows(); ++row) {
    if (!row_is(session, row, "")) return false;
  }
  return true;
}

void show_word(Session& session, std::string_view answer, std::string_view word) {
  type_answer(session, 1, 21, answer);
  expect_screen(
      session, [&](const Session& s) { return row_is(s, 1, "Le mot est:") && row_is(s, 2, word); },
      "the word screen with \"" + std::string(word) + "\"");
  if (word.empty()) session.settle();
}

void answer_word(Session& session, std::string_view key) {
  session.send(key);
  expect_screen(session, prompt_shown, "the number prompt after a word");
}

void leave_dialogue(Session& session) {
  type_answer(session, 1, 21, "0");
  await_menu(session);
}

void enter_viewer(Session& session, std::string_view name) {
  session.send("b");
  expect_screen(session, [](const Session& s) { return text_at(s, 20, 1, viewer_prompt) && cursor_at(s, 20, 38); },
                "the viewer's prompt");
  type_answer(session, 20, 38, name);
}

int await_report(Session& session, std::string_view message) {
  const std::regex report("^" + std::string(message) + " in module TROMBAL! at address [0-9A-F]{4}:[0-9A-F]{4}");
  int report_row = 0;
  expect_screen(
      session,
      [&](const Session& s) {
        for (int row = 1; row + 2 <= s.rows(); ++row) {
          if (std::regex_search(s.row_text(row), report) && text_at(s, row + 2, 1, "Hit any key to return to system")) {
            report_row = row;
            return true;
          }
        }
        return false;
      },
      "the report of \"" + std::string(message) + "\"");
  return report_row;
}

std::optional<int> dismiss_report(Session& session) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    session.send(" ");
    if (auto status = session.wait_exit(100ms)) return status;
  }
  return std::nullopt;
}

}  // namespace trombal::e2e
