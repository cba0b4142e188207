#pragma once
// Where a run-time error report goes when no screen showed it.

#include <cstdio>
#include <string_view>

namespace trombal {

// Writes `report` as the line "trombal: " and the report to `stream`; to
// the system log instead when `stream` is null or the write fails, so that
// a report made after the terminal has gone still reaches someone.
void report_unseen(std::string_view report, std::FILE* stream);

}  // namespace trombal
