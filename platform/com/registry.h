// SPDX-License-Identifier: MIT
#pragma once
// The registries of in-process classes: text files of lines "name=library path".
// A class is looked up in the user's registry first, then in the system's.
//
// The user's: $QV_COM_REGISTRY when set, otherwise
// $XDG_CONFIG_HOME/qvcom/registry, otherwise HOME/.config/qvcom/registry with
// HOME from the environment or else the password database; a variable that
// is not an absolute path is ignored, and with no home there is no user's
// registry (an empty path). Never a path relative to the working folder.
// The system's: $QV_COM_SYSTEM_REGISTRY when set, otherwise
// SYSCONFDIR/qvcom/registry of the installation that holds this library
// (PREFIX/etc, /etc for the prefix /usr); a relative library path in it is
// relative to its folder, so that a moved installation keeps working. The
// user's names modules by absolute paths only.
//
// A registry is read or written only when neither it nor a folder or link on
// its way is owned or writable by a user other than the process's own or
// root (a sticky folder above its own, and group write by the owner's
// private group, aside: platform/com/trust.h); otherwise reading it raises
// 75 "Bad owner or permissions on FILE: why", as ssh refuses such a
// configuration file. The module a registry names is held to the same rule
// before it is loaded, with the registry's owner in place of the process's
// user; its path is absolute (or, in the system's, relative to its folder),
// normal, and free of control characters.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace com {

QV_EXPORT std::filesystem::path RegistryPath();
QV_EXPORT std::filesystem::path SystemRegistryPath();

class QV_EXPORT Registry {
 public:
  struct Entry {
    std::string name;
    std::string library;
  };

  // A missing file (or an empty path) is an empty registry; a file that
  // cannot be read (or a folder) raises 75 with the file and the system's
  // reason, and so does one that others could have written (see above).
  static Registry Load(const std::filesystem::path& file);
  // Writes the whole file atomically (a new temporary file of a random name
  // renamed over it), creating its missing folders 0755; the file is 0644,
  // or keeps the mode (at most 0644) and group of the file it replaces,
  // whatever the umask, and is always the process's user's. Raises 75 with
  // the file and the system's reason, or "Bad owner or permissions on ..."
  // for a way that Load would refuse, and refuses a file that is a link or
  // has more than one name.
  void Save(const std::filesystem::path& file) const;

  // Names compare case-insensitively.
  std::optional<std::string> Find(std::string_view name) const;
  void Set(std::string_view name, std::string_view library);
  bool Remove(std::string_view name);
  const std::vector<Entry>& entries() const noexcept { return entries_; }
  // The user who owns the file Load read it from (root or this process's
  // user); this process's user when Load found no file.
  uid_t owner() const noexcept { return owner_; }

 private:
  std::vector<Entry> entries_;
  uid_t owner_ = static_cast<uid_t>(-1);
};

// Where a class is registered: its library (an absolute path) and the registry that names it.
struct Registration {
  std::filesystem::path library;
  std::filesystem::path registry;
};
// The first registry that names the class and may be read gives it; a
// registry refused is passed over, and its refusal raised (75) when no other
// names the class. Raises 75 "Bad owner or permissions on ..." for a module
// that others could have changed, 429 for a module path that is relative in
// the user's registry, not normal or holds a control character, or for a
// module that cannot be read. Nothing is loaded.
QV_EXPORT std::optional<Registration> FindRegistration(std::string_view class_name);

// The registry that registrations go to: the user's, or within a
// ScopedSystemRegistration (regsvr --system) on this thread the system's.
QV_EXPORT std::filesystem::path RegistrationPath();
// The library path as the registry at `registry` keeps it: relative to its
// folder in the system's registry, unchanged (absolute) in any other.
QV_EXPORT std::string RegisteredPath(const std::filesystem::path& library, const std::filesystem::path& registry);

class QV_EXPORT ScopedSystemRegistration {
 public:
  ScopedSystemRegistration();
  ~ScopedSystemRegistration();
  ScopedSystemRegistration(const ScopedSystemRegistration&) = delete;
  ScopedSystemRegistration& operator=(const ScopedSystemRegistration&) = delete;

 private:
  bool previous_;
};

}  // namespace com
