/*
 * Forks a child with its output and error on two pipes, collects both until they close or time
 * runs out, then reaps it. The argument and environment arrays are built before the fork, leaving
 * the child little more than system calls. One deadline covers reading and waiting; a child still
 * running then is killed and the status stays -1.
 */
#include "piped_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "child_environment.h"

extern char** environ;

namespace trombal::e2e {

PipedResult run_piped(const std::vector<std::string>& command, const PipedOptions& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    // The LANG prefix drops LANGUAGE as well.
    if (!text.starts_with("LANG") && !text.starts_with("LC_")) env.emplace_back(text);
  }
  set_entry(env, "LC_ALL=" + options.locale);
  for (const std::string& entry : options.extra_env) set_entry(env, entry);
  std::vector<std::string> words = command;
  const std::vector<char*> argv = exec_array(words);
  const std::vector<char*> envp = exec_array(env);

  int out[2], err[2];
  // The originals close at execve, while the copies dup2 makes stay open.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    setsid();
    // An ignored SIGPIPE would survive execve, and the child would not die of writing to a closed
    // pipe.
    signal(SIGPIPE, SIG_DFL);
    close(STDIN_FILENO);
    // Done first, so a relative stdout_file or program path is resolved in this directory.
    if (chdir(options.directory.c_str()) != 0) _exit(126);
    if (!options.stdout_file.empty()) {
      const int fd = open(options.stdout_file.c_str(), O_WRONLY);
      if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
    } else if (dup2(out[1], STDOUT_FILENO) < 0) {
      _exit(126);
    }
    if (dup2(err[1], STDERR_FILENO) < 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // While the parent held a writing end, read would never report the end.
  close(out[1]);
  close(err[1]);

  PipedResult result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&result.out, &result.err};
  int open_ends = 2;
  const auto deadline = start + options.timeout;
  while (open_ends > 0 && std::chrono::steady_clock::now() < deadline) {
    // Waits 100 ms at most, so the deadline is rechecked; poll skips entries whose fd is -1.
    if (poll(fds, 2, 100) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) into[i]->append(buffer, static_cast<std::size_t>(got));
      const bool enough = i == 0 && options.read_at_most && result.out.size() >= options.read_at_most;
      if (got <= 0 || enough) {
        if (enough) result.out.resize(options.read_at_most);
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_ends;
      }
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);

  int status = 0;
  for (;;) {
    // Asked before the clock is checked, so a child that has already ended keeps its real status.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.took = options.timeout;
      return result;
    }
    usleep(1000);
  }
  result.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // Death by SIGPIPE, 13, gives 141.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace trombal::e2e
