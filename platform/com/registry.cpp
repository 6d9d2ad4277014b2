// SPDX-License-Identifier: MIT
#include "platform/com/registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/automation/error.h"
#include "platform/automation/program.h"
#include "platform/com/dispatch.h"
#include "platform/com/trust.h"

namespace com {

namespace fs = std::filesystem;

namespace {

// regsvr --system on this thread.
thread_local bool system_registration = false;

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

[[noreturn]] void Refuse(std::string_view what, const fs::path& file, const std::error_code& why) {
  automation::raise(kPathAccessError, std::string(what) + " " + file.string() + ": " + why.message());
}

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

// The folder of the installed library that holds this code.
fs::path LibraryFolder() {
  static const int anchor = 0;
  Dl_info info{};
  if (dladdr(&anchor, &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ec;
  const fs::path folder = fs::path(info.dli_fname).parent_path();
  const fs::path canonical = fs::canonical(folder, ec);
  return ec ? folder : canonical;
}

fs::path Normal(const fs::path& p) {
  std::error_code ec;
  const fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

// An open file descriptor, closed at the end of its scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // False, with errno, when closing reports a failure (a write that did not reach the file).
  bool Close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

constexpr const char* kNoUserRegistry =
    "neither QV_COM_REGISTRY, XDG_CONFIG_HOME, HOME nor the account's entry in the password database names an absolute "
    "folder";

// The value of an environment variable that names an absolute path; a
// relative one is ignored, as the XDG base-directory rules say.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// The process's user: a registry it reads or writes is trusted when root
// or this user owns it and every folder on its way.
Trustee ProcessUser() { return {::geteuid(), "this process's user"}; }

// Raises 75 when `distrust` names a place on the way to the class registry
// `file` that others could change ("Bad owner or permissions on ...") or that
// cannot be read (`cannot` and the system's reason).
void Refuse(const fs::path& file, const Distrust& distrust, std::string_view cannot, std::string_view consequence) {
  if (distrust.error) Refuse(cannot, distrust.where, {distrust.error, std::generic_category()});
  std::string text = "Bad owner or permissions on " + distrust.where.string();
  if (distrust.where != file) text += " (on the way to the class registry " + file.string() + ")";
  automation::raise(kPathAccessError, text + ": " + distrust.why + "; " + std::string(consequence));
}

// A registry is read only when no user but the process's own or root could
// have written it: the file (`status`, from the open file), and every
// folder and link on its way.
void CheckTrusted(const fs::path& file, const struct stat& status) {
  constexpr std::string_view kCannotRead = "Cannot read the class registry";
  constexpr std::string_view kNotRead = "the registry is not read";
  if (std::string why = Untrusted(status, ProcessUser(), false); !why.empty())
    Refuse(file, {file, why}, kCannotRead, kNotRead);
  if (const auto distrust = CheckWay(file, ProcessUser())) Refuse(file, *distrust, kCannotRead, kNotRead);
}

// Creates the missing folders of `folder`, each 0755 whatever the umask;
// existing folders keep their mode.
bool MakeFolders(const fs::path& folder, std::error_code& ec) {
  ec.clear();
  struct stat st {};
  if (folder.empty() || ::stat(folder.c_str(), &st) == 0) {
    if (folder.empty() || S_ISDIR(st.st_mode)) return true;
    ec = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  if (errno != ENOENT) {
    ec = LastSystemError();
    return false;
  }
  if (folder.has_relative_path() && folder.parent_path() != folder && !MakeFolders(folder.parent_path(), ec))
    return false;
  if (::mkdir(folder.c_str(), 0755) != 0 || ::chmod(folder.c_str(), 0755) != 0) {
    ec = LastSystemError();
    return false;
  }
  return true;
}

// Creates a new file 0600 beside the registry, named ".NAME.XXXXXXXXXXXXXXXX"
// with 16 random hexadecimal digits, which no one can hold in advance: the
// creation fails rather than open a file or follow a link that is there.
// Its descriptor, or -1 with errno (`temporary` is then the name tried, if any).
int CreateTemporary(const fs::path& folder, const std::string& name, fs::path& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    unsigned char bytes[8];
    for (std::size_t got = 0; got < sizeof bytes;) {
      const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      got += static_cast<std::size_t>(n);
    }
    char suffix[2 * sizeof bytes + 1];
    for (std::size_t i = 0; i < sizeof bytes; ++i) std::snprintf(suffix + 2 * i, 3, "%02x", bytes[i]);
    temporary = folder / ("." + name + "." + suffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

fs::path RegistryPath() {
  if (auto file = AbsoluteFromEnvironment("QV_COM_REGISTRY")) return *file;
  if (auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *config / "qvcom" / "registry";
  if (auto home = automation::HomeFolder()) return *home / ".config" / "qvcom" / "registry";
  return {};
}

fs::path SystemRegistryPath() {
  if (auto file = AbsoluteFromEnvironment("QV_COM_SYSTEM_REGISTRY")) return *file;
  fs::path file = (LibraryFolder() / QV_COM_LIB_TO_SYSCONF / "qvcom" / "registry").lexically_normal();
  return file.is_absolute() ? file : fs::path();
}

Registry Registry::Load(const fs::path& file) {
  constexpr std::string_view kCannotRead = "Cannot read the class registry";
  Registry registry;
  registry.owner_ = ::geteuid();
  if (file.empty()) return registry;
  const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!in) {
    if (errno == ENOENT || errno == ENOTDIR) return registry;
    Refuse(kCannotRead, file, LastSystemError());
  }
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) Refuse(kCannotRead, file, LastSystemError());
  if (S_ISDIR(status.st_mode)) Refuse(kCannotRead, file, std::make_error_code(std::errc::is_a_directory));
  CheckTrusted(file, status);
  registry.owner_ = status.st_uid;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Refuse(kCannotRead, file, LastSystemError());
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string line = Trimmed(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    registry.Set(Trimmed(std::string_view(line).substr(0, eq)), Trimmed(std::string_view(line).substr(eq + 1)));
  }
  return registry;
}

void Registry::Save(const fs::path& file) const {
  constexpr std::string_view kCannotWrite = "Cannot write the class registry";
  constexpr std::string_view kNotWritten = "the registry is not written";
  if (file.empty()) {
    automation::raise(kPathAccessError, std::string(kCannotWrite) + ": there is no user's registry (" +
                                            kNoUserRegistry +
                                            "); give QV_COM_REGISTRY an absolute file, or register with --system");
  }
  // The way to the file is held to the rule Load holds it to, before
  // anything is made or written there; the folders made are checked again.
  const auto check_way = [&] {
    const auto distrust = CheckWay(file, ProcessUser());
    if (distrust && distrust->error != ENOENT) Refuse(file, *distrust, kCannotWrite, kNotWritten);
  };
  check_way();
  std::error_code ec;
  const fs::path folder = fs::absolute(file, ec).parent_path();
  if (!MakeFolders(folder, ec))
    Refuse(std::string(kCannotWrite) + " " + file.string() + ": cannot create the folder", folder, ec);
  check_way();
  // The file is replaced, never written through: it is a regular file with
  // one name, or none yet (a link or a second name would leave the change
  // elsewhere). A new file is 0644; a file an administrator tightened keeps
  // its mode and group, whatever the umask. Its owner is always this process's user.
  const auto refuse = [&](const std::string& why) {
    automation::raise(kPathAccessError,
                      std::string(kCannotWrite) + " " + file.string() + ": " + why + "; " + std::string(kNotWritten));
  };
  mode_t mode = 0644;
  std::optional<gid_t> group;
  struct stat existing {};
  if (::lstat(file.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) Refuse(kCannotWrite, file, std::make_error_code(std::errc::is_a_directory));
    if (S_ISLNK(existing.st_mode)) refuse("it is a symbolic link, and a registry is written in place only");
    if (!S_ISREG(existing.st_mode)) refuse("it is not a regular file");
    if (existing.st_nlink > 1)
      refuse("it has " + std::to_string(existing.st_nlink) +
             " names (hard links), and a registry is written in place only");
    mode = existing.st_mode & 0644;
    group = existing.st_gid;
  } else if (errno != ENOENT) {
    Refuse(kCannotWrite, file, LastSystemError());
  }
  fs::path temporary;
  FileDescriptor out(CreateTemporary(folder, file.filename().string(), temporary));
  if (!out) Refuse(kCannotWrite, temporary.empty() ? folder : temporary, LastSystemError());
  // A failure names `where` and leaves no temporary file behind.
  const auto abandon = [&](const fs::path& where, const std::error_code& why) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Refuse(kCannotWrite, where, why);
  };
  if (group && *group != ::getegid()) {
    // Only the group: never the owner. A group the process is not in stays the process's.
    [[maybe_unused]] const int ignored = ::fchown(out.get(), static_cast<uid_t>(-1), *group);
  }
  if (::fchmod(out.get(), mode) != 0) abandon(temporary, LastSystemError());
  std::string text = "# In-process classes: name=library\n";
  for (const Entry& e : entries_) text += e.name + '=' + e.library + '\n';
  std::string_view pending = text;
  while (!pending.empty()) {
    const ssize_t n = ::write(out.get(), pending.data(), pending.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) abandon(temporary, LastSystemError());
    pending.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!out.Close()) abandon(temporary, LastSystemError());
  if (::rename(temporary.c_str(), file.c_str()) != 0) abandon(file, LastSystemError());
}

std::optional<std::string> Registry::Find(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (EqualsNoCase(e.name, name)) return e.library;
  }
  return std::nullopt;
}

void Registry::Set(std::string_view name, std::string_view library) {
  for (Entry& e : entries_) {
    if (EqualsNoCase(e.name, name)) {
      e.name = std::string(name);
      e.library = std::string(library);
      return;
    }
  }
  entries_.push_back({std::string(name), std::string(library)});
}

bool Registry::Remove(std::string_view name) {
  return std::erase_if(entries_, [&](const Entry& e) { return EqualsNoCase(e.name, name); }) > 0;
}

namespace {

// The registration of `class_name` that the registry `file` (the system's
// when `system`), owned by `owner`, gives as `library`: a path that is
// absolute (relative to the system registry's folder there) and normal,
// to a module that neither root nor the registry's owner could have let
// anyone else change.
Registration CheckedRegistration(std::string_view class_name, const std::string& library, const fs::path& file,
                                 bool system, uid_t owner) {
  const std::string name(class_name);
  const auto refuse = [&](const std::string& how) {
    automation::raise(err::kCannotCreate, "The class registry " + file.string() + " names the module of " + name +
                                              " by " + how +
                                              ": refused, a module is named by its absolute, normal path");
  };
  fs::path path = library;
  if (path.is_relative() && !system) refuse("a relative path, \"" + Shown(library) + "\"");
  if (const std::string fault = ModulePathFault(library); !fault.empty())
    refuse("the path \"" + Shown(library) + "\", which " + fault);
  if (path.is_relative()) path = (file.parent_path() / path).lexically_normal();
  CheckModule(path, {owner, "the registry's owner"},
              "the module " + Shown(path.string()) + " of the class " + name + ", named in the class registry " +
                  file.string());
  return Registration{path, file};
}

}  // namespace

std::optional<Registration> FindRegistration(std::string_view class_name) {
  const fs::path system = SystemRegistryPath();
  // A registry refused does not hide the class from the next one; its
  // refusal is raised when no registry read names the class.
  std::string refusals;
  for (const fs::path& file : {RegistryPath(), system}) {
    std::optional<Registry> registry;
    try {
      registry = Registry::Load(file);
    } catch (const automation::Error& e) {
      if (e.number() != kPathAccessError) throw;
      refusals += (refusals.empty() ? "" : "; ") + e.description();
      continue;
    }
    if (const auto library = registry->Find(class_name))
      return CheckedRegistration(class_name, *library, file, file == system, registry->owner());
  }
  if (!refusals.empty()) automation::raise(kPathAccessError, refusals);
  return std::nullopt;
}

fs::path RegistrationPath() { return system_registration ? SystemRegistryPath() : RegistryPath(); }

std::string RegisteredPath(const fs::path& library, const fs::path& registry) {
  const fs::path system = SystemRegistryPath();
  if (system.empty() || Normal(registry) != Normal(system)) return library.string();
  return Normal(library).lexically_relative(Normal(registry).parent_path()).string();
}

ScopedSystemRegistration::ScopedSystemRegistration() : previous_(std::exchange(system_registration, true)) {}

ScopedSystemRegistration::~ScopedSystemRegistration() { system_registration = previous_; }

}  // namespace com
