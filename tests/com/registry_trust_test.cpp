// SPDX-License-Identifier: MIT
// Which class registries are read and written, and which modules they name
// are loaded: never one relative to the working folder, never one that a
// user other than the process's own (the registry's owner, for a module) or
// root could have changed, never a module named by a path that is relative,
// not normal or holds control characters. A module whose constructor leaves
// a mark shows whether it was loaded. Run as root, the tests also plant
// files as another user (nobody, 65534).
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/error.h"
#include "platform/com/client.h"
#include "platform/com/dispatch.h"
#include "platform/com/registry.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanted = "Plantado.classPlantado";
constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "QV_COM_REGISTRY", "QV_COM_SYSTEM_REGISTRY",
                                      "QV_PLANTED_MARK"};

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

constexpr uid_t kOtherUser = 65534;  // nobody

bool Root() { return ::geteuid() == 0; }

// Gives `p` (a link itself, not what it names) to another user; root only.
void GiveAway(const fs::path& p) { ASSERT_EQ(::lchown(p.c_str(), kOtherUser, kOtherUser), 0) << p; }

// A group the test may give its files that is not its user's private group:
// nogroup for root, else one of the process's groups of another name.
std::optional<gid_t> SharedGroup() {
  if (Root()) return kOtherUser;
  const passwd* user = ::getpwuid(::geteuid());
  gid_t groups[64];
  const int n = ::getgroups(64, groups);
  for (int i = 0; user && i < n; ++i) {
    const group* g = ::getgrgid(groups[i]);
    if (g && std::string(g->gr_name) != user->pw_name) return groups[i];
  }
  return std::nullopt;
}

// Makes `folder` (and those above it) with `mode`, whatever the umask.
void MakeFolder(const fs::path& folder, mode_t mode = 0755) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms(mode));
}

// A copy of `module` at `to`, in a folder 0755.
fs::path CopyModule(const fs::path& to, const fs::path& module = PLANTED_MODULE) {
  MakeFolder(to.parent_path());
  fs::copy_file(module, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms(0755));
  return to;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<fs::path> AccountHome() {
  const passwd* entry = ::getpwuid(::geteuid());
  if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') return std::nullopt;
  return fs::path(entry->pw_dir);
}

class RegistryTrust : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    working_folder_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("qvtrust-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms(0755));
    mark_ = dir_ / "loaded";
    ::setenv("QV_PLANTED_MARK", mark_.c_str(), 1);
    ::setenv("QV_COM_SYSTEM_REGISTRY", (dir_ / "no-system-registry").c_str(), 1);
    ::unsetenv("QV_COM_REGISTRY");
  }
  void TearDown() override {
    fs::current_path(working_folder_);
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A registry naming the planted module, in a folder made 0755 (the test's own umask aside).
  static void Plant(const fs::path& registry, const std::string& module = PLANTED_MODULE) {
    fs::create_directories(registry.parent_path());
    fs::permissions(registry.parent_path(), fs::perms(0755));
    std::ofstream(registry) << kPlanted << "=" << module << "\n";
    fs::permissions(registry, fs::perms(0644));
  }

  // Creating the planted class fails (with `expected` in the message when
  // given) and the module was not loaded.
  void ExpectNotLoaded(const std::string& what, int number = 0, const std::string& expected = {}) {
    try {
      com::CreateObject(kPlanted);
      ADD_FAILURE() << what << ": created";
    } catch (const automation::Error& e) {
      if (number) {
        EXPECT_EQ(e.number(), number) << what << ": " << e.description();
      }
      EXPECT_NE(e.description().find(expected), std::string::npos) << what << ": " << e.description();
    }
    EXPECT_FALSE(fs::exists(mark_)) << what << ": the module was loaded";
    fs::remove(mark_);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  fs::path working_folder_;
  fs::path dir_;
  fs::path mark_;
};

// A service, a cron job or `env -u HOME` started in a folder another user
// writes (/tmp): no registry there, nor below an XDG_CONFIG_HOME, HOME or
// QV_COM_REGISTRY that is not absolute.
TEST_F(RegistryTrust, NoRegistryRelativeToTheWorkingFolder) {
  struct Case {
    const char* what;
    std::optional<std::string> home, xdg, user_registry;
  };
  const Case cases[] = {
      {"nothing set", std::nullopt, std::nullopt, std::nullopt},
      {"all empty", "", "", ""},
      {"all relative", "home", "config", "qvcom/registry"},
      {"relative with dots", "./home", "./config", "./qvcom/registry"},
  };
  const fs::path work = dir_ / "work";
  for (const fs::path& planted :
       {work / "qvcom" / "registry", work / "config" / "qvcom" / "registry",
        work / "home" / ".config" / "qvcom" / "registry", work / ".config" / "qvcom" / "registry"})
    Plant(planted);
  fs::current_path(work);
  const auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  };
  for (const Case& c : cases) {
    set("HOME", c.home);
    set("XDG_CONFIG_HOME", c.xdg);
    set("QV_COM_REGISTRY", c.user_registry);
    const fs::path registry = com::RegistryPath();
    if (const auto home = AccountHome()) {
      EXPECT_EQ(registry, *home / ".config" / "qvcom" / "registry") << c.what;
    } else {
      EXPECT_TRUE(registry.empty()) << c.what << ": " << registry;
    }
    ExpectNotLoaded(c.what);
  }
}

// A registry that a user other than the process's own or root could have
// written is refused, named, as the user's registry and as the system's.
TEST_F(RegistryTrust, ARegistryOthersCanWriteIsRefused) {
  struct Case {
    const char* what;
    fs::path registry;
    fs::path named;  // the file or folder the refusal names
    std::function<void()> spoil;
    std::string why;
  };
  const fs::path up = dir_ / "up";
  std::vector<Case> cases = {
      {"a file every user writes", dir_ / "a" / "registry", dir_ / "a" / "registry",
       [&] { fs::permissions(dir_ / "a" / "registry", fs::perms(0666)); }, "writable by every user (mode 0666)"},
      {"a folder every user writes", dir_ / "c" / "registry", dir_ / "c",
       [&] { fs::permissions(dir_ / "c", fs::perms(0777)); }, "writable by every user (mode 0777)"},
      {"its own folder sticky, as /tmp", dir_ / "d" / "registry", dir_ / "d",
       [&] { fs::permissions(dir_ / "d", fs::perms(01777)); }, "writable by every user (mode 1777)"},
  };
  // Group write is refused where the group is not the owner's private group.
  if (const auto shared = SharedGroup()) {
    const auto group_writes = [shared](const fs::path& p, mode_t mode) {
      ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), *shared), 0) << p;
      fs::permissions(p, fs::perms(mode));
    };
    cases.push_back({"a file its group writes", dir_ / "b" / "registry", dir_ / "b" / "registry",
                     [=, this] { group_writes(dir_ / "b" / "registry", 0664); }, "writable by its group"});
    cases.push_back({"a folder above that its group writes", up / "qvcom" / "registry", up,
                     [=] { group_writes(up, 0775); }, "writable by its group"});
  }
  if (::geteuid() == 0) {
    cases.push_back({"a file of another user", dir_ / "e" / "registry", dir_ / "e" / "registry",
                     [&] { ASSERT_EQ(::chown((dir_ / "e" / "registry").c_str(), 65534, 65534), 0); }, "owned by"});
    cases.push_back({"a folder of another user", dir_ / "f" / "registry", dir_ / "f",
                     [&] { ASSERT_EQ(::chown((dir_ / "f").c_str(), 65534, 65534), 0); }, "owned by"});
  }
  for (const Case& c : cases) {
    Plant(c.registry);
    c.spoil();
    for (const char* role : {"QV_COM_REGISTRY", "QV_COM_SYSTEM_REGISTRY"}) {
      ::setenv("QV_COM_REGISTRY", (dir_ / "no-user-registry").c_str(), 1);
      ::setenv("QV_COM_SYSTEM_REGISTRY", (dir_ / "no-system-registry").c_str(), 1);
      ::setenv(role, c.registry.c_str(), 1);
      ExpectNotLoaded(
          std::string(c.what) + " as " + role, 75,
          "Bad owner or permissions on " + c.named.string() +
              (c.named == c.registry ? ": " : " (on the way to the class registry " + c.registry.string() + "): ") +
              c.why);
    }
  }
}

// A folder above the registry's own may be sticky and writable by all (/tmp).
TEST_F(RegistryTrust, AStickyFolderAboveIsNoHarm) {
  const fs::path sticky = dir_ / "sticky";
  fs::create_directories(sticky);
  fs::permissions(sticky, fs::perms(01777));
  const fs::path registry = sticky / "qvcom" / "registry";
  ::setenv("QV_COM_REGISTRY", registry.c_str(), 1);
  com::RegisterServer(SAMPLE_COMPONENT);
  EXPECT_TRUE(com::CreateObject("Amostra.classAmostra"));
}

// The user's registry names modules by absolute paths: a relative one would
// follow the working folder.
TEST_F(RegistryTrust, ARelativeModulePathIsRefused) {
  const fs::path module(PLANTED_MODULE);
  const fs::path registry = dir_ / "user" / "registry";
  ::setenv("QV_COM_REGISTRY", registry.c_str(), 1);
  fs::current_path(module.parent_path());
  for (const std::string& relative :
       {module.filename().string(), "./" + module.filename().string(),
        "../" + module.parent_path().filename().string() + "/" + module.filename().string()}) {
    Plant(registry, relative);
    ExpectNotLoaded(relative, com::err::kCannotCreate, "by a relative path, \"" + relative + "\"");
  }
}

// A user's registry beside the system's still names the module by its absolute path.
TEST_F(RegistryTrust, AUsersRegistryBesideTheSystemsKeepsAbsolutePaths) {
  ::setenv("QV_COM_REGISTRY", (dir_ / "etc" / "registry").c_str(), 1);
  ::setenv("QV_COM_SYSTEM_REGISTRY", (dir_ / "etc" / "system-registry").c_str(), 1);
  com::RegisterServer(SAMPLE_COMPONENT);
  EXPECT_EQ(com::Registry::Load(dir_ / "etc" / "registry").Find("Amostra.classAmostra"),
            fs::canonical(SAMPLE_COMPONENT).string());
  EXPECT_TRUE(com::CreateObject("Amostra.classAmostra"));
}

// quorvel-regsvr writes a registry 0644 in folders 0755 whatever the umask, and
// a registry an administrator tightened keeps its mode.
TEST_F(RegistryTrust, RegistrationSetsTheModesWhateverTheUmask) {
  const fs::path registry = dir_ / "new" / "qvcom" / "registry";
  ::setenv("QV_COM_REGISTRY", registry.c_str(), 1);
  const mode_t previous = ::umask(0);
  com::RegisterServer(SAMPLE_COMPONENT);
  EXPECT_EQ(ModeOf(registry), 0644u);
  EXPECT_EQ(ModeOf(registry.parent_path()), 0755u);
  EXPECT_EQ(ModeOf(dir_ / "new"), 0755u);
  struct Case {
    mode_t before, after;  // a looser file than 0644 is refused, not rewritten
  };
  for (const Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{0400, 0400}}) {
    fs::permissions(registry, fs::perms(c.before));
    com::RegisterServer(SAMPLE_COMPONENT, /*unregister=*/true);
    EXPECT_EQ(ModeOf(registry), c.after) << std::oct << c.before;
    fs::permissions(registry, fs::perms(c.before));
    com::RegisterServer(SAMPLE_COMPONENT);
    EXPECT_EQ(ModeOf(registry), c.after) << std::oct << c.before;
  }
  ::umask(previous);
  EXPECT_TRUE(com::CreateObject("Amostra.classAmostra"));
}

// Without a home the user's registry is the account's; with no account
// entry either, registering for the user says so.
TEST_F(RegistryTrust, WithoutHomeTheAccountsHomeServes) {
  ::unsetenv("HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  if (const auto home = AccountHome()) {
    EXPECT_EQ(com::RegistryPath(), *home / ".config" / "qvcom" / "registry");
  }
  ::setenv("HOME", (dir_ / "h").c_str(), 1);
  EXPECT_EQ(com::RegistryPath(), dir_ / "h" / ".config" / "qvcom" / "registry");
  ::setenv("XDG_CONFIG_HOME", (dir_ / "x").c_str(), 1);
  EXPECT_EQ(com::RegistryPath(), dir_ / "x" / "qvcom" / "registry");
  try {
    com::Registry().Save({});
    ADD_FAILURE();
  } catch (const automation::Error& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_NE(e.description().find("no user's registry"), std::string::npos) << e.description();
  }
}

// The module a trusted registry names is refused, before it is loaded, when
// someone other than root or the registry's owner could have changed it or
// a folder or link on its way, and when its path is not absolute and normal
// or holds control characters; the refusal names the module, the class, the
// registry and why.
TEST_F(RegistryTrust, AModuleOthersCouldChangeIsNotLoaded) {
  struct Case {
    const char* what;
    std::function<std::string()> plant;  // plants the module, gives the path the registry names
    int number;
    std::function<std::string(const std::string& module)> expected;
  };
  const fs::path registry = dir_ / "registry" / "registry";
  const std::string named =
      " of the class " + std::string(kPlanted) + ", named in the class registry " + registry.string();
  // "Bad owner or permissions on ...: why", `where` a place on the way to the module.
  const auto bad = [&](const fs::path& where, const std::string& why) {
    return [=](const std::string& module) {
      const std::string place = fs::path(module) == where
                                    ? "the module " + module + named
                                    : where.string() + ", on the way to the module " + module + named;
      return "Bad owner or permissions on " + place + ": " + why;
    };
  };
  // "... names the module of CLASS by the path "P", which why".
  const auto path_fault = [&](const std::string& shown, const std::string& why) {
    return [=](const std::string&) {
      return "names the module of " + std::string(kPlanted) + " by the path \"" + shown + "\", which " + why;
    };
  };
  const std::string of_root = "neither the registry's owner nor root";
  std::vector<Case> cases = {
      {"a module every user may write",
       [&] {
         const fs::path m = CopyModule(dir_ / "a" / "planted.so");
         fs::permissions(m, fs::perms(0666));
         return m.string();
       },
       75, bad(dir_ / "a" / "planted.so", "writable by every user (mode 0666)")},
      {"its folder every user may write",
       [&] {
         const fs::path m = CopyModule(dir_ / "b" / "planted.so");
         fs::permissions(dir_ / "b", fs::perms(0777));
         return m.string();
       },
       75, bad(dir_ / "b", "writable by every user (mode 0777)")},
      {"a link in a sticky folder every user may write, as /tmp",
       [&] {
         MakeFolder(dir_ / "c", 01777);
         fs::create_symlink(PLANTED_MODULE, dir_ / "c" / "planted.so");
         if (Root()) GiveAway(dir_ / "c" / "planted.so");
         return (dir_ / "c" / "planted.so").string();
       },
       75, bad(dir_ / "c", "writable by every user (mode 1777)")},
      {"a path with ..",
       [&] {
         CopyModule(dir_ / "d" / "planted.so");
         return (dir_ / "d" / ".." / "d" / "planted.so").string();
       },
       com::err::kCannotCreate,
       path_fault((dir_ / "d" / ".." / "d" / "planted.so").string(),
                  "is not normal (" + (dir_ / "d" / "planted.so").string() + ")")},
      {"a path with a control character", [&] { return CopyModule(dir_ / "e" / "plan\001ted.so").string(); },
       com::err::kCannotCreate, path_fault((dir_ / "e" / "plan\\x01ted.so").string(), "holds a control character")},
      {"a path with a NUL byte",
       [&] { return CopyModule(dir_ / "f" / "planted.so").string() + std::string(1, '\0') + "junk"; },
       com::err::kCannotCreate, path_fault((dir_ / "f" / "planted.so").string() + "\\x00junk", "holds a NUL byte")},
  };
  if (Root()) {
    cases.push_back({"a module of another user",
                     [&] {
                       const fs::path m = CopyModule(dir_ / "g" / "planted.so");
                       GiveAway(m);
                       return m.string();
                     },
                     75, bad(dir_ / "g" / "planted.so", "owned by nobody (user 65534), " + of_root)});
    cases.push_back({"a folder of another user",
                     [&] {
                       const fs::path m = CopyModule(dir_ / "h" / "planted.so");
                       GiveAway(dir_ / "h");
                       return m.string();
                     },
                     75, bad(dir_ / "h", "owned by nobody (user 65534), " + of_root)});
    // Its owner may point the link elsewhere between the check and the load.
    cases.push_back({"a link of another user on the way, in a sticky folder",
                     [&] {
                       CopyModule(dir_ / "i-target" / "planted.so");
                       MakeFolder(dir_ / "i", 01777);
                       fs::create_directory_symlink(dir_ / "i-target", dir_ / "i" / "link");
                       GiveAway(dir_ / "i" / "link");
                       return (dir_ / "i" / "link" / "planted.so").string();
                     },
                     75, bad(dir_ / "i" / "link", "a symbolic link owned by nobody (user 65534), " + of_root)});
    // root made the demo in a checkout in /tmp and deleted it; another user
    // made the same path again.
    cases.push_back({"a module planted where a deleted checkout was",
                     [&] {
                       MakeFolder(dir_ / "tmp", 01777);
                       const fs::path m = CopyModule(dir_ / "tmp" / "checkout" / "build" / "planted.so");
                       for (const fs::path& p : {m, m.parent_path(), m.parent_path().parent_path()}) GiveAway(p);
                       return m.string();
                     },
                     75, bad(dir_ / "tmp" / "checkout", "owned by nobody (user 65534), " + of_root)});
  }
  if (const auto shared = SharedGroup()) {
    cases.push_back({"a folder its group may write, not the owner's private group",
                     [&, shared] {
                       const fs::path m = CopyModule(dir_ / "j" / "planted.so");
                       EXPECT_EQ(::chown((dir_ / "j").c_str(), static_cast<uid_t>(-1), *shared), 0);
                       fs::permissions(dir_ / "j", fs::perms(0775));
                       return m.string();
                     },
                     75, bad(dir_ / "j", "writable by its group")});
  }
  ::setenv("QV_COM_REGISTRY", registry.c_str(), 1);
  for (const Case& c : cases) {
    const std::string module = c.plant();
    Plant(registry, module);
    ExpectNotLoaded(c.what, c.number, c.expected(module));
  }
}

// quorvel-regsvr holds the module to the same rule before it loads it.
TEST_F(RegistryTrust, RegistrationLoadsNoModuleOthersCouldChange) {
  struct Case {
    const char* what;
    fs::path module;
    std::function<void()> spoil;
    std::string why;
  };
  std::vector<Case> cases = {
      {"a module every user may write", dir_ / "a" / "planted.so",
       [&] { fs::permissions(dir_ / "a" / "planted.so", fs::perms(0666)); }, "writable by every user (mode 0666)"},
      {"its folder every user may write", dir_ / "b" / "planted.so",
       [&] { fs::permissions(dir_ / "b", fs::perms(0777)); }, "writable by every user (mode 0777)"},
  };
  if (Root()) {
    cases.push_back({"a module of another user", dir_ / "c" / "planted.so",
                     [&] { GiveAway(dir_ / "c" / "planted.so"); },
                     "owned by nobody (user 65534), neither this process's user nor root"});
  }
  ::setenv("QV_COM_REGISTRY", (dir_ / "registry" / "registry").c_str(), 1);
  for (const Case& c : cases) {
    CopyModule(c.module);
    c.spoil();
    try {
      com::RegisterServer(c.module.string());
      ADD_FAILURE() << c.what << ": registered";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), 75) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find(c.why), std::string::npos) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find(c.module.string()), std::string::npos) << c.what << ": " << e.description();
    }
    EXPECT_FALSE(fs::exists(mark_)) << c.what << ": the module was loaded";
    fs::remove(mark_);
  }
}

// What the rule lets through: the planted module is loaded (it leaves its
// mark), and then found to create no class.
TEST_F(RegistryTrust, TrustedWaysToAModuleLoadIt) {
  struct Case {
    const char* what;
    std::function<std::string()> plant;  // the path the registry names
  };
  const Case cases[] = {
      {"a sticky folder above its own, as /tmp",
       [&] {
         MakeFolder(dir_ / "sticky", 01777);
         return CopyModule(dir_ / "sticky" / "own" / "planted.so").string();
       }},
      {"a link of the registry's owner in a folder of theirs",
       [&] {
         MakeFolder(dir_ / "links");
         fs::create_symlink(PLANTED_MODULE, dir_ / "links" / "planted.so");
         return (dir_ / "links" / "planted.so").string();
       }},
  };
  const fs::path registry = dir_ / "registry" / "registry";
  ::setenv("QV_COM_REGISTRY", registry.c_str(), 1);
  for (const Case& c : cases) {
    Plant(registry, c.plant());
    try {
      com::CreateObject(kPlanted);
      ADD_FAILURE() << c.what << ": created";
    } catch (const automation::Error& e) {
      EXPECT_NE(e.description().find("exports no DllGetClassObject"), std::string::npos)
          << c.what << ": " << e.description();
    }
    EXPECT_TRUE(fs::exists(mark_)) << c.what << ": the module was not loaded";
    fs::remove(mark_);
  }
}

// With user private groups and umask 002 (Debian's default for users), the
// home's folders are 0775: group write by the owner's private group is no
// harm, for the registry, its folders, and the module's.
TEST_F(RegistryTrust, Umask002WithAPrivateGroupWorks) {
  const passwd* user = ::getpwuid(::geteuid());
  const group* own = ::getgrgid(::getegid());
  if (!user || !own || std::string(own->gr_name) != user->pw_name || (own->gr_mem && own->gr_mem[0]))
    GTEST_SKIP() << "the process's group is not its user's private group";
  const fs::path home = dir_ / "home";
  const mode_t previous = ::umask(002);
  for (const fs::path& folder : {home, home / ".config", home / "lib"}) fs::create_directories(folder);
  ::umask(previous);
  ASSERT_EQ(fs::status(home / ".config").permissions(), fs::perms(0775));
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  const fs::path module = home / "lib" / "sample.so";
  fs::copy_file(SAMPLE_COMPONENT, module);
  fs::permissions(module, fs::perms(0775));
  try {
    com::RegisterServer(module.string());
    EXPECT_TRUE(com::CreateObject("Amostra.classAmostra"));
    com::RegisterServer(module.string(), /*unregister=*/true);
  } catch (const automation::Error& e) {
    ADD_FAILURE() << e.description();
  }
  EXPECT_FALSE(com::Registry::Load(home / ".config" / "qvcom" / "registry").Find("Amostra.classAmostra"));
}

// A user's registry that is refused does not hide what the system's
// registers; its refusal is told for a class that no trusted registry names.
TEST_F(RegistryTrust, ARefusedUsersRegistryHidesNoSystemClass) {
  const fs::path user_registry = dir_ / "open" / "registry";
  Plant(user_registry);
  fs::permissions(dir_ / "open", fs::perms(0777));
  const fs::path system_registry = dir_ / "system" / "registry";
  MakeFolder(system_registry.parent_path());
  std::ofstream(system_registry) << "Amostra.classAmostra=" << fs::canonical(SAMPLE_COMPONENT).string() << "\n";
  ::setenv("QV_COM_REGISTRY", user_registry.c_str(), 1);
  ::setenv("QV_COM_SYSTEM_REGISTRY", system_registry.c_str(), 1);
  try {
    EXPECT_TRUE(com::CreateObject("Amostra.classAmostra"));
  } catch (const automation::Error& e) {
    ADD_FAILURE() << e.description();
  }
  ExpectNotLoaded("a class the user's registry alone names", 75,
                  "Bad owner or permissions on " + (dir_ / "open").string() + " (on the way to the class registry " +
                      user_registry.string() + "): writable by every user (mode 0777)");
}

// Writing a registry is held to the rule reading it is: the way to it is
// checked before anything is made or written, and a registry that is a
// link or has a second name is refused; nothing is changed.
TEST_F(RegistryTrust, SaveRefusesWhatLoadWouldRefuse) {
  struct Case {
    const char* what;
    fs::path registry;
    std::function<void()> spoil;
    std::string why;
    std::function<void()> unchanged;  // checks that nothing was written
  };
  const auto holds = [](const fs::path& file, const std::string& text) {
    return [=] { EXPECT_EQ(Read(file), text) << file; };
  };
  const auto absent = [](const fs::path& p) { return [=] { EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p; }; };
  const auto write = [](const fs::path& file, const std::string& text) {
    MakeFolder(file.parent_path());
    std::ofstream(file) << text;
  };
  std::vector<Case> cases = {
      {"a link to a file", dir_ / "a" / "registry",
       [&] {
         write(dir_ / "a" / "target", "old\n");
         fs::create_symlink(dir_ / "a" / "target", dir_ / "a" / "registry");
       },
       "it is a symbolic link", holds(dir_ / "a" / "target", "old\n")},
      {"a link to a file not made yet", dir_ / "b" / "registry",
       [&] {
         MakeFolder(dir_ / "b");
         fs::create_symlink(dir_ / "b" / "target", dir_ / "b" / "registry");
       },
       "it is a symbolic link", absent(dir_ / "b" / "target")},
      {"a file with a second name", dir_ / "c" / "registry",
       [&] {
         write(dir_ / "c" / "registry", "old\n");
         fs::create_hard_link(dir_ / "c" / "registry", dir_ / "c" / "other");
       },
       "it has 2 names (hard links)", holds(dir_ / "c" / "other", "old\n")},
      {"a folder every user may write", dir_ / "d" / "registry", [&] { MakeFolder(dir_ / "d", 0777); },
       "Bad owner or permissions on " + (dir_ / "d").string() + " (on the way to the class registry " +
           (dir_ / "d" / "registry").string() + "): writable by every user (mode 0777)",
       absent(dir_ / "d" / "registry")},
      {"its own folder sticky, as /tmp", dir_ / "e" / "registry", [&] { MakeFolder(dir_ / "e", 01777); },
       "writable by every user (mode 1777)", absent(dir_ / "e" / "registry")},
  };
  if (Root()) {
    cases.push_back({"a folder below another user's sticky folder", dir_ / "f" / "qvcom" / "registry",
                     [&] {
                       MakeFolder(dir_ / "f", 01777);
                       GiveAway(dir_ / "f");
                     },
                     "Bad owner or permissions on " + (dir_ / "f").string() + " (on the way to the class registry " +
                         (dir_ / "f" / "qvcom" / "registry").string() + "): owned by nobody (user 65534)",
                     absent(dir_ / "f" / "qvcom")});
    cases.push_back({"a file of another user", dir_ / "g" / "registry",
                     [&] {
                       write(dir_ / "g" / "registry", "old\n");
                       GiveAway(dir_ / "g" / "registry");
                     },
                     "owned by nobody (user 65534), neither this process's user nor root",
                     holds(dir_ / "g" / "registry", "old\n")});
  }
  if (const auto shared = SharedGroup()) {
    cases.push_back({"a folder its group may write, not the owner's private group", dir_ / "h" / "registry",
                     [&, shared] {
                       MakeFolder(dir_ / "h", 0775);
                       EXPECT_EQ(::chown((dir_ / "h").c_str(), static_cast<uid_t>(-1), *shared), 0);
                     },
                     "writable by its group", absent(dir_ / "h" / "registry")});
  }
  com::Registry registry;
  registry.Set("Outro.classX", "/lib/outro.so");
  for (const Case& c : cases) {
    c.spoil();
    try {
      registry.Save(c.registry);
      ADD_FAILURE() << c.what << ": written";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), 75) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find(c.why), std::string::npos) << c.what << ": " << e.description();
    }
    c.unchanged();
  }
}

// The new registry is written to a file of a name no one can hold in
// advance, and is always the process's user's: a temporary file or link that
// is there already is neither written nor followed.
TEST_F(RegistryTrust, SaveUsesNoFileHeldInAdvance) {
  const fs::path folder = dir_ / "held";
  MakeFolder(folder);
  const fs::path registry = folder / "registry";
  std::ofstream(registry) << "Outro.classX=/lib/outro.so\n";
  fs::permissions(registry, fs::perms(0644));
  std::ofstream(folder / "registry.tmp") << "held\n";
  fs::create_symlink(folder / "elsewhere", folder / ".registry.tmp");
  if (Root()) {
    GiveAway(folder / "registry.tmp");
    GiveAway(folder / ".registry.tmp");
  }
  com::Registry r = com::Registry::Load(registry);
  r.Set("Amostra.classAmostra", "/lib/amostra.so");
  r.Save(registry);
  struct stat st {};
  ASSERT_EQ(::lstat(registry.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(com::Registry::Load(registry).Find("Amostra.classAmostra"), "/lib/amostra.so");
  EXPECT_EQ(Read(folder / "registry.tmp"), "held\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "elsewhere")));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".registry.tmp", "registry", "registry.tmp"}))
      << "a temporary file left behind";
}

}  // namespace
