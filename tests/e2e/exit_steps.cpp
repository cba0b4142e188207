#include <gtest/gtest.h>

#include "exit_steps.h"

#include <termios.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace trombal::e2e::exiting {

void reach_menu(Session& session) {
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids")) << session.picture();
}

void reach_name_prompt(Session& session) {
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.send("a");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nom du fichier pour sauver vos meilleurs mots -> ")) << session.picture();
  ASSERT_TRUE(cursor_at(session, 1, 50));
}

void reach_number_prompt(Session& session, std::string_view name) {
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send(name);
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(5, 1, "Press any key...")) << session.picture();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->")) << session.picture();
  ASSERT_TRUE(cursor_at(session, 1, 21));
}

std::string keep_a_word(Session& session) {
  session.send("1");
  session.send(Session::enter);
  if (!session.wait_for_text(1, 1, "Le mot est:")) {
    ADD_FAILURE() << "no word shown\n" << session.picture();
    return "";
  }
  session.settle();
  const std::string word = trimmed_row(session, 2);
  EXPECT_FALSE(word.empty()) << session.picture();
  session.send("+");
  EXPECT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->")) << session.picture();
  EXPECT_TRUE(cursor_at(session, 1, 21));
  return word;
}

::testing::AssertionResult cursor_at(Session& session, int row, int column) {
  const auto there = [&](const Session& s) {
    return s.cursor_row() == row && s.cursor_column() == column && s.cursor_visible();
  };
  if (session.wait_for(there)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the cursor is not shown at row " << row << ", column " << column
                                       << "\n" << session.picture();
}

::testing::AssertionResult terminal_restored(const Session& session) {
  const std::optional<termios> modes = session.terminal_modes();
  if (!modes) return ::testing::AssertionFailure() << "the terminal's modes cannot be read";
  if ((modes->c_lflag & (ECHO | ICANON | ISIG)) != (ECHO | ICANON | ISIG))
    return ::testing::AssertionFailure() << "echo, lines or signals are still off\n" << session.picture();
  if (!session.cursor_visible()) return ::testing::AssertionFailure() << "the cursor is still hidden";
  return ::testing::AssertionSuccess();
}

std::optional<std::string> file_any_case(const Session& session, std::string_view name) {
  const auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (const auto& entry : std::filesystem::directory_iterator(session.directory())) {
    const std::string found = entry.path().filename().string();
    if (lower(found) == lower(std::string(name))) return session.file(found);
  }
  return std::nullopt;
}

std::string trimmed_row(const Session& session, int row) {
  std::string text = session.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace trombal::e2e::exiting

namespace trombal::e2e::exiting {

int find_row(const Session& session, const std::string& pattern, int from) {
  const std::regex expression(pattern);
  for (int row = from; row <= session.rows(); ++row) {
    if (std::regex_match(trimmed_row(session, row), expression)) return row;
  }
  return 0;
}

void press_key_when_awaited(Session& session) {
  session.settle(400ms);
  session.send(" ");
}

std::string report_pattern(const std::string& message) {
  return message + " in module TROMBAL! at address [0-9A-F]{4}:[0-9A-F]{4}";
}

}  // namespace trombal::e2e::exiting
