// A stop signal ends the file transfers that could otherwise wait for ever.
// Each case runs in a child process, since a stop once noted stays noted.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "files/text_files.h"
#include "files_fixture.h"
#include "runtime/stop_signal.h"

namespace trombal {
namespace {

using testing::error_of;

// Exit statuses of the children besides an error number.
constexpr int stopped = 0;
constexpr int not_stopped = 1;
constexpr int still_waiting = 3;

class StoppedTransfers : public testing::FilesTest {
 protected:
  // A FIFO that this process holds open at both ends, so that the program
  // side neither sees its end nor fails to open it.
  static int make_fifo(const char* name) {
    EXPECT_EQ(mkfifo(name, 0600), 0);
    return open(name, O_RDWR | O_NONBLOCK);
  }
};

// The writer stays silent. SIGALRM stands for the stop signal, with the
// terminal's handling: noted, and no restart of the call it interrupts. A
// second alarm a second later finds the read still waiting.
TEST_F(StoppedTransfers, AStopSignalEndsTheReadOfASilentFifo) {
  const int fifo = make_fifo("silent");
  const auto read_until_stopped = [] {
    struct sigaction action {};
    action.sa_handler = [](int) {
      if (stop_signal_noted()) std::_Exit(still_waiting);
      note_stop_signal();
    };
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    FileSlots files;
    files.open_file("i", 3, "silent");
    const itimerval alarms{{1, 0}, {0, 100'000}};
    setitimer(ITIMER_REAL, &alarms, nullptr);
    try {
      files.at_end(3);
    } catch (const HangUp&) {
      std::_Exit(stopped);
    }
    std::_Exit(not_stopped);
  };
  EXPECT_EXIT(read_until_stopped(), ::testing::ExitedWithCode(stopped), "");
  close(fifo);
}

// The reader takes nothing and the FIFO is full. After a stop the block
// that cannot go is given up at once with error 75, and the slot is freed,
// so that program exit cannot hang on it.
TEST_F(StoppedTransfers, AfterAStopAFileThatTakesNothingGetsNoMore) {
  const int fifo = make_fifo("full");
  const std::string block(4096, 'x');
  while (write(fifo, block.data(), block.size()) > 0) {
  }
  const auto write_after_stop = [] {
    alarm(2);  // still writing then: killed
    note_stop_signal();
    FileSlots files;
    files.open_file("o", 2, "full");
    const int number = error_of([&] { files.write_line(2, std::string(600, 'w')); });
    std::_Exit(files.is_open(2) ? not_stopped : number);
  };
  EXPECT_EXIT(write_after_stop(), ::testing::ExitedWithCode(75), "");
  close(fifo);
}

}  // namespace
}  // namespace trombal
