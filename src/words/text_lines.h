#pragma once
// The lines of a text the words library is handed (its reader at the edge,
// files/bounded_text.h, has bounded their length).

#include <string_view>
#include <vector>

namespace trombal::words {

// The lines of text, each without its line end (LF or CR LF); a last line
// without LF counts.
std::vector<std::string_view> lines_of(std::string_view text);

}  // namespace trombal::words
