#pragma once
// The error numbers that the host's failures (errno values) stand for, one
// function per kind of call, since the same errno means different things
// when opening for input, opening for output, creating, or reading.

namespace trombal {

// Opening an existing file (input, or output before creating).
// `directory_missing`: the file's directory is not there.
int open_error(int err, bool for_output, bool directory_missing);
// Creating a missing output file.
int create_error(int err);
// A read, write, cut or close that fails.
int transfer_error(int err);

}  // namespace trombal
