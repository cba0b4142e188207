#pragma once
// File names: the one normalised form ("C:\DIR\NAME.EXT") that every name
// takes before a file is opened, and the host path it leads to.
//
// Drive C: is the only drive. Its root is the host's root and its current
// directory is the host's working directory, taken as it is: the character,
// 8.3 and length rules apply to what was typed, never to the host's own
// directory names.

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace trombal {

// One path component on its way to the host.
struct NameComponent {
  std::string upper;  // as it stands in the normalised name
  std::string typed;  // the same characters in the letter case that was typed
  bool host_exact;    // a component of the working directory: used as it is
  bool wildcard;      // a star or question mark was typed in it, kept or not
};

struct ParsedName {
  std::string normalised;
  std::vector<NameComponent> components;  // from the root down
};

// Normalises a name. Error 52 for an empty name, 64 for a name breaking the
// rules, 68 for a device name, another drive than C: or an unreadable
// working directory.
std::string normalise_name(std::string_view name,
                           std::source_location caller = std::source_location::current());

// As normalise_name, keeping the components for finding the host file.
ParsedName parse_name(std::string_view name,
                      std::source_location caller = std::source_location::current());

// The host path of a parsed name. Each component is looked up without regard
// to letter case, an exact match first; a component that is not there keeps
// its typed letter case, so a new file is created under that name.
std::string host_path(const ParsedName& name);

}  // namespace trombal
