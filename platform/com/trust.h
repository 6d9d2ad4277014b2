// SPDX-License-Identifier: MIT
#pragma once
// Whether a file that decides which code a process loads (a class registry,
// a module that one names) could have been changed by someone untrusted.
// Trusted are root and one user (the process's, or the registry's owner).
// The path is followed as the system follows it, link by link, and each
// folder, link and file on the way must be owned by a trusted user and
// writable by no one else, with two exceptions: a folder above the file's
// own may be sticky (/tmp: no one renames what another owns in it), and
// group write is no harm where the group is its owner's private group (the
// owner's name, no other member: user private groups with umask 002).
// The library's own, not installed.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace com {

// The error number of a registry or module refused or unreadable ("Path/File access error").
inline constexpr int kPathAccessError = 75;

// The user trusted besides root, and how a refusal names that user.
struct Trustee {
  uid_t uid;
  std::string_view role;  // "this process's user", "the registry's owner"
};

// The first place on the way to a file that is refused, and why.
struct Distrust {
  std::filesystem::path where;
  std::string why;  // "writable by every user (mode 0777)", or the system's reason
  int error = 0;    // errno where the place could not be read (ENOENT: it does not exist)
};

// Why `status` (of a file, folder or link) could be changed by a user other
// than root or the trustee; empty when it could not. `folder_above`: a folder
// above the file's own, which may be sticky.
std::string Untrusted(const struct stat& status, const Trustee& trustee, bool folder_above);

// Follows `path` (made absolute) to its end: nullopt when every place on the
// way is trusted; else the first place that is not, or that cannot be read.
std::optional<Distrust> CheckWay(const std::filesystem::path& path, const Trustee& trustee);

// Why `text` is not a fit module path ("holds a control character"), or
// empty: it is normal (no ".", "//" or trailing '/', and ".." only leading a
// relative path) and free of NUL and control characters. Whether it must be
// absolute is the caller's to say.
std::string ModulePathFault(std::string_view text);

// Raises unless the module `path` (absolute, normal) may be loaded: 75 "Bad
// owner or permissions on ..." when someone untrusted could have changed it,
// 429 when it or a folder on its way cannot be read. `what` names the module
// in the message ("the module P of the class C, named in the class registry R").
void CheckModule(const std::filesystem::path& path, const Trustee& trustee, std::string_view what);

// `text` with control characters and NUL shown as \xNN, for messages.
std::string Shown(std::string_view text);

}  // namespace com
