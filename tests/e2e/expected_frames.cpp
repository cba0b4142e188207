#include "expected_frames.h"

#include <stdexcept>
#include <string>

#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

// The squares in columns 26 and 54 of row 11 blink (8F), and so do the
// blanks beside the first; the letters between them stand still.
constexpr std::string_view title_frame_picture = R"(
|{0F:▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}           {02:▀▀▀▀▀▀   █████ ████▄ ▄███▄ █▄ ▄█ ████▄ ▄███▄ █       }            {0F:▀▄}|
|{0F:▀▄}           {02: ▀▀▀▀▀     █   █▄▄▄▀ █   █ █ ▀ █ █▄▄▄▀ █   █ █       }            {0F:▀▄}|
|{0F:▀▄}                  {02:    █   █  ▀▄ █   █ █   █ █   █ █▀▀▀█ █       }            {0F:▀▄}|
|{0F:▀▄}           {02:  ▀▀▀▀     █   █   █ ▀███▀ █   █ ████▀ █   █ █████   }            {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                        {0C:-  Le concepteur des mots  -}                        {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}{8F:                       ■  }{0F:P R E S S  A N Y  K E Y  }{8F:■}                        {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                        {04:Par l'equipe Trombal - 2026}                         {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄}|
)";

// The title with its rows 10-12 given to the three choices: nothing blinks.
constexpr std::string_view menu_frame_picture = R"(
|{0F:▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}           {02:▀▀▀▀▀▀   █████ ████▄ ▄███▄ █▄ ▄█ ████▄ ▄███▄ █       }            {0F:▀▄}|
|{0F:▀▄}           {02: ▀▀▀▀▀     █   █▄▄▄▀ █   █ █ ▀ █ █▄▄▄▀ █   █ █       }            {0F:▀▄}|
|{0F:▀▄}                  {02:    █   █  ▀▄ █   █ █   █ █   █ █▀▀▀█ █       }            {0F:▀▄}|
|{0F:▀▄}           {02:  ▀▀▀▀     █   █   █ ▀███▀ █   █ ████▀ █   █ █████   }            {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                        {0C:-  Le concepteur des mots  -}                        {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                         {0F:a) Generer des mots laids}                          {0F:▀▄}|
|{0F:▀▄}                         {0F:b) Voir les plus laids mots}                        {0F:▀▄}|
|{0F:▀▄}                         {0F:c) Quitter Trombal}                                 {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄}                        {04:Par l'equipe Trombal - 2026}                         {0F:▀▄}|
|{0F:▀▄}                                                                            {0F:▀▄}|
|{0F:▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄}|
)";

constexpr std::string_view blank_rows_17_to_25_picture = R"(
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
)";

// The cells of a picture of `rows` full rows; a picture of another shape is a
// fault of the test, which would leave cells unchecked.
CellRows full_rows(std::string_view picture, std::size_t rows) {
  CellRows cells = parse_picture(picture);
  bool full = cells.size() == rows;
  for (const auto& row : cells) full = full && row.size() == 80;
  if (!full) throw std::logic_error("a frame picture that is not " + std::to_string(rows) + " rows of 80 cells");
  return cells;
}

}  // namespace

ExpectedFrame title_frame() { return full_rows(title_frame_picture, 16); }

ExpectedFrame menu_frame() { return full_rows(menu_frame_picture, 16); }

CellRows blank_rows_17_to_25() { return full_rows(blank_rows_17_to_25_picture, 9); }

::testing::AssertionResult frame_shown(const Session& session, const ExpectedFrame& frame, int scrolled) {
  return region_matches(session, 1, 1, CellRows(frame.begin() + scrolled, frame.end()));
}

::testing::AssertionResult wait_for_frame(Session& session, const ExpectedFrame& frame,
                                          std::chrono::milliseconds timeout) {
  if (session.wait_for([&](const Session& s) { return bool(frame_shown(s, frame)); }, timeout))
    return ::testing::AssertionSuccess();
  return frame_shown(session, frame);
}

}  // namespace trombal::e2e
