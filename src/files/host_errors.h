#pragma once
// The error numbers that the host's failures (errno values) stand for, one
// function per kind of call, since the same errno means different things
// when opening for input, opening for output, creating, or reading.

namespace trombal {

namespace file_error {
constexpr int illegal_function_call = 5;
constexpr int out_of_memory = 7;
constexpr int bad_name_or_number = 52;
constexpr int not_found = 53;
constexpr int bad_mode = 54;
constexpr int already_open = 55;
constexpr int disk_full = 61;
constexpr int past_end = 62;
constexpr int bad_file_name = 64;
constexpr int too_many_files = 67;
constexpr int device_unavailable = 68;
constexpr int permission_denied = 70;
constexpr int access_error = 75;
constexpr int path_not_found = 76;
}  // namespace file_error

// Opening an existing file (input, or output before creating).
// `directory_missing`: the file's directory is not there.
int open_error(int err, bool for_output, bool directory_missing);
// Creating a missing output file.
int create_error(int err);
// A read, write, cut or close that fails.
int transfer_error(int err);

}  // namespace trombal
