#pragma once
// The environment and the argument list that the end-to-end tests hand to a
// program they start, in the shapes execve takes.
//
//   std::vector<std::string> env = {"TERM=dumb", "HOME=/tmp"};
//   set_entry(env, "TERM=xterm");        // replaces TERM=dumb
//   std::vector<char*> envp = exec_array(env);

#include <string>
#include <string_view>
#include <vector>

namespace trombal::e2e {

// The name of an environment entry "NAME=value".
std::string name_of(std::string_view entry);

// Sets the entry "NAME=value", in place of any entry of that name.
void set_entry(std::vector<std::string>& env, std::string entry);

// Pointers to the words, followed by a null pointer; they stay valid while
// `words` is neither changed nor destroyed.
std::vector<char*> exec_array(std::vector<std::string>& words);

}  // namespace trombal::e2e
