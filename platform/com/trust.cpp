// SPDX-License-Identifier: MIT
#include "platform/com/trust.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <system_error>
#include <vector>

#include "platform/automation/error.h"
#include "platform/com/dispatch.h"

namespace com {

namespace fs = std::filesystem;

namespace {

// Symbolic links followed at most on one path, as the system does.
constexpr int kMaxLinks = 40;

// Calls a reentrant database look-up (getpwuid_r, getgrgid_r) with a buffer
// that grows while it is too small; the entry found, or null.
template <class Entry, class Call>
Entry* LookUp(Entry& entry, std::vector<char>& buffer, Call call) {
  // Starts at 16 KiB and doubles while the call reports ERANGE: 16384, 32768 and so on up to
  // 1048576, which is tried once more and then the loop stops because it is not below 1 << 20.
  buffer.resize(16384);
  Entry* found = nullptr;
  while (call(&entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return found;
}

struct User {
  std::string name;
  gid_t group;
};

std::optional<User> UserOf(uid_t uid) {
  passwd entry{};
  std::vector<char> buffer;
  const passwd* found = LookUp(
      entry, buffer, [uid](passwd* e, char* b, std::size_t n, passwd** f) { return ::getpwuid_r(uid, e, b, n, f); });
  // No entry, or one without a name, gives nullopt; callers then show the bare number.
  if (!found || !found->pw_name) return std::nullopt;
  return User{found->pw_name, found->pw_gid};
}

struct Group {
  std::string name;
  std::vector<std::string> members;  // its supplementary members
};

std::optional<Group> GroupOf(gid_t gid) {
  group entry{};
  std::vector<char> buffer;
  const group* found = LookUp(
      entry, buffer, [gid](group* e, char* b, std::size_t n, group** f) { return ::getgrgid_r(gid, e, b, n, f); });
  if (!found || !found->gr_name) return std::nullopt;
  Group g{found->gr_name, {}};
  for (char** m = found->gr_mem; m && *m; ++m) g.members.emplace_back(*m);
  return g;
}

// A user private group of `owner`: it bears the owner's name, the owner is
// in it (as their primary group or its one member) and no one else is named
// a member.
bool PrivateGroup(gid_t gid, uid_t owner) {
  const auto user = UserOf(owner);
  const auto group = GroupOf(gid);
  if (!user || !group || group->name != user->name) return false;
  // Any member named other than the owner makes the group shared.
  if (std::any_of(group->members.begin(), group->members.end(), [&](const std::string& m) { return m != user->name; }))
    return false;
  // The owner must be in the group: by primary group, or as its only member. For example, group
  // "alice" 1001 with no members is not private when alice's primary group is 1000.
  return user->group == gid || !group->members.empty();
}

std::string Named(std::optional<std::string> name, std::string_view kind, unsigned id) {
  const std::string number = std::string(kind) + " " + std::to_string(id);
  // For example "alice (user 1000)", or "user 1000" when the database has no name for the id.
  return name ? *name + " (" + number + ")" : number;
}

std::string ModeText(mode_t mode) {
  char text[8];
  // Keeps the permission bits and the setuid, setgid and sticky bits: a sticky world-writable
  // folder shows as "1777".
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

std::string Untrusted(const struct stat& status, const Trustee& trustee, bool folder_above) {
  // Ownership is checked before mode, so a foreign owner is reported even when nobody else can
  // write.
  if (status.st_uid != 0 && status.st_uid != trustee.uid) {
    const auto user = UserOf(status.st_uid);
    return "owned by " + Named(user ? std::optional(user->name) : std::nullopt, "user", status.st_uid) + ", neither " +
           std::string(trustee.role) + " nor root";
  }
  // A link's own mode means nothing; what it names is checked in its turn.
  if (S_ISLNK(status.st_mode) || (status.st_mode & (S_IWGRP | S_IWOTH)) == 0) return {};
  // A sticky folder passes only above the file's own folder; /tmp (01777) is accepted on the way
  // but refused as the folder that directly holds the file.
  if (folder_above && S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX)) return {};
  // World write is reported before group write, so mode 0666 gets this message.
  if (status.st_mode & S_IWOTH) return "writable by every user (mode " + ModeText(status.st_mode) + ")";
  if (PrivateGroup(status.st_gid, status.st_uid)) return {};
  const auto group = GroupOf(status.st_gid);
  return "writable by its group " + Named(group ? std::optional(group->name) : std::nullopt, "group", status.st_gid) +
         ", not its owner's private group (mode " + ModeText(status.st_mode) + ")";
}

std::optional<Distrust> CheckWay(const fs::path& path, const Trustee& trustee) {
  const auto unreadable = [](const fs::path& where) {
    const int error = errno;
    return Distrust{where, std::generic_category().message(error), error};
  };
  std::error_code ec;
  // Makes the path absolute against the working folder without resolving links; links are followed
  // below, one by one.
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return Distrust{path, ec.message(), ec.value()};
  // The components still to follow; `at` is the real folder reached so far.
  const fs::path components = absolute.relative_path();
  std::deque<fs::path> todo(components.begin(), components.end());
  const fs::path root = absolute.root_path();
  fs::path at = root;
  struct stat status {};
  if (::stat(root.c_str(), &status) != 0) return unreadable(root);
  if (std::string why = Untrusted(status, trustee, true); !why.empty()) return Distrust{root, why};
  // Empty or "." components remain when the path ends in "/" or "/.", so the component before them
  // still counts as last.
  const auto rest_is_empty = [&] {
    return std::all_of(todo.begin(), todo.end(), [](const fs::path& p) { return p.empty() || p == "."; });
  };
  int links = 0;
  while (!todo.empty()) {
    const fs::path name = todo.front();
    todo.pop_front();
    if (name.empty() || name == ".") continue;
    // Applied to `at`, a real folder already reached through any links, so ".." leaves the folder
    // a link led to, as the system does; at the root it stays at the root.
    if (name == "..") {
      at = at.parent_path();
      continue;
    }
    const bool last = rest_is_empty();
    if (last) {
      // The folder that holds the file (or the link that names it) is its own: never sticky.
      if (::stat(at.c_str(), &status) != 0) return unreadable(at);
      if (std::string why = Untrusted(status, trustee, false); !why.empty()) return Distrust{at, why};
    }
    const fs::path next = at / name;
    // lstat examines the link itself rather than what it names, so the link's owner is checked
    // before it is followed.
    if (::lstat(next.c_str(), &status) != 0) return unreadable(next);
    if (S_ISLNK(status.st_mode)) {
      if (std::string why = Untrusted(status, trustee, true); !why.empty())
        return Distrust{next, "a symbolic link " + why};
      // Counts links over the whole path, not per component; the 41st gives ELOOP, carried as an
      // error number.
      if (++links > kMaxLinks) return Distrust{next, std::generic_category().message(ELOOP), ELOOP};
      const fs::path target = fs::read_symlink(next, ec);
      if (ec) return Distrust{next, ec.message(), ec.value()};
      const fs::path followed = target.relative_path();
      // The target's components go in front of the rest, in order. An absolute target restarts at
      // the root; a relative one continues from the link's folder. For example "/a/l" naming
      // "../b", with "x" still to follow, queues "..", "b", "x" from "/a".
      for (auto it = followed.end(); it != followed.begin();) todo.push_front(*--it);
      if (target.has_root_directory()) at = root;
      continue;
    }
    if (std::string why = Untrusted(status, trustee, !last); !why.empty()) return Distrust{next, why};
    // Every component before the last must be a folder; a file in the middle gives ENOTDIR.
    if (!last && !S_ISDIR(status.st_mode)) return Distrust{next, std::generic_category().message(ENOTDIR), ENOTDIR};
    at = next;
  }
  return std::nullopt;
}

std::string ModulePathFault(std::string_view text) {
  if (text.empty()) return "is empty";
  for (const char c : text) {
    if (c == '\0') return "holds a NUL byte";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "holds a control character";
  }
  const fs::path path(text);
  const std::string normal = path.lexically_normal().string();
  // lexically_normal keeps a trailing separator, hence the separate check. For example "/a/b/" is
  // refused as "is not normal (/a/b)". "/" alone is exempt.
  if (normal != text || (text.size() > 1 && text.back() == '/'))
    return "is not normal (" +
           (normal.size() > 1 && normal.back() == '/' ? normal.substr(0, normal.size() - 1) : normal) + ")";
  return {};
}

void CheckModule(const fs::path& path, const Trustee& trustee, std::string_view what) {
  const auto distrust = CheckWay(path, trustee);
  if (!distrust) return;
  // The message names the module by `what` when the refused place is the module itself; otherwise
  // it names that place with its control characters escaped.
  const std::string where = distrust->where == path
                                ? std::string(what)
                                : Shown(distrust->where.string()) + ", on the way to " + std::string(what);
  // A place that could not be read carries an error number and raises err::kCannotCreate; a
  // refusal by owner or mode raises kPathAccessError.
  if (distrust->error) automation::raise(err::kCannotCreate, "Cannot load " + where + ": " + distrust->why);
  automation::raise(kPathAccessError,
                    "Bad owner or permissions on " + where + ": " + distrust->why + "; the module is not loaded");
}

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      char code[5];
      // For example a newline becomes "\x0a": four characters and the terminator fill code.
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      shown += code;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace com
