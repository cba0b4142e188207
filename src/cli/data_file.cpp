#include "cli/data_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cli/failure.h"
#include "files/data_folder.h"
#include "files/file_names.h"
#include "runtime/error_messages.h"
#include "runtime/run_time_error.h"

namespace trombal::cli {
namespace {

// The reason, in French, for what a reading found.
std::string reason(const FileError& error) {
  switch (error.fault()) {
    case FileFault::cannot_open:
    case FileFault::folder: return std::strerror(error.error_number());
    case FileFault::not_regular: return "ce n'est pas un fichier ordinaire";
    case FileFault::cannot_read: return "impossible de le lire";
    case FileFault::too_large: return "le fichier dépasse 256 Mo";
    case FileFault::long_line: return "une ligne dépasse 1 Mo";
  }
  return "impossible de le lire";
}

}  // namespace

std::string unreadable_message(const DataFileKind& kind, std::string_view shown, int err) {
  return "impossible de lire " + std::string(kind.article) + std::string(kind.noun) + " " +
         in_quotes(shown) + " : " + std::strerror(err);
}

std::string refusal_message(const DataFileKind& kind, std::string_view shown, const FileError& error) {
  return "impossible de lire " + std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
         " : " + reason(error);
}

HostFile open_data_file(const std::string& given, const DataFileKind& kind, std::string& shown,
                        bool regular_only) {
  const auto opened = [&](const std::string& path) {
    try {
      return open_for_reading(path, regular_only);
    } catch (const FileError& error) {
      throw CommandFailure{1, refusal_message(kind, path, error)};
    }
  };
  if (!given.empty()) {
    shown = given;
    return opened(given);
  }
  // The program's own names that the old file system could not spell
  // (grossier-de.txt) are looked for as they are.
  std::string local = std::string(kind.name);
  std::optional<ParsedName> spelt;
  try {
    spelt = parse_name(kind.name);
  } catch (const RunTimeError&) {
  }
  if (spelt) {
    try {
      local = host_path(*spelt);
    } catch (const RunTimeError& error) {
      throw CommandFailure{1, "impossible de lire " + std::string(kind.name) + " : " +
                                  std::string(error_message(error.number))};
    }
  }
  shown = local;
  try {
    return open_for_reading(local, regular_only);
  } catch (const FileError& error) {
    if (error.fault() != FileFault::cannot_open || error.error_number() != ENOENT)
      throw CommandFailure{1, refusal_message(kind, local, error)};
  }
  const std::filesystem::path installed_data = own_installed_data_folder();
  if (!installed_data.empty()) {
    const std::string installed = (installed_data / kind.name).string();
    try {
      HostFile file = open_for_reading(installed, regular_only);
      shown = installed;
      return file;
    } catch (const FileError& error) {
      if (error.fault() != FileFault::cannot_open || error.error_number() != ENOENT)
        throw CommandFailure{1, refusal_message(kind, installed, error)};
    }
  }
  throw CommandFailure{1, std::string(kind.noun) + " " + std::string(kind.name) +
                              " introuvable dans le dossier courant" +
                              (installed_data.empty() ? "" : " ni dans " + installed_data.string())};
}

}  // namespace trombal::cli
