#include "program/unseen_report.h"

#include <syslog.h>

#include <string>

namespace trombal {

void report_unseen(std::string_view report, std::FILE* stream) {
  const std::string line(report);
  if (stream != nullptr) {
    std::clearerr(stream);
    std::fprintf(stream, "trombal: %s\n", line.c_str());
    if (std::fflush(stream) == 0 && !std::ferror(stream)) return;
  }
  openlog("trombal", LOG_PID, LOG_USER);
  syslog(LOG_ERR, "%s", line.c_str());
  closelog();
}

}  // namespace trombal
