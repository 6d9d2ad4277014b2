// SPDX-License-Identifier: MIT
#include "platform/com/client.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/automation/error.h"
#include "platform/com/registry.h"
#include "platform/com/server.h"
#include "platform/com/trust.h"

namespace com {

namespace {

// One reference to a loaded library.
class Library {
 public:
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not at a later
  // call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded after it. A failure
  // raises 429 with the loader's reason.
  explicit Library(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
      const char* why = dlerror();
      automation::raise(err::kCannotCreate, "Cannot load " + path + ": " + (why ? why : "unknown error"));
    }
  }
  // Copying is deleted, so the handle is closed exactly once, when the last shared_ptr owner lets
  // the Library go.
  ~Library() {
    if (handle_) dlclose(handle_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Looks up an exported name and casts it to the function type F. A missing export raises 429
  // naming both the file and the symbol.
  template <class F>
  F Symbol(const char* name, const std::string& path) const {
    void* p = dlsym(handle_, name);
    if (!p) automation::raise(err::kCannotCreate, path + " exports no " + name);
    return reinterpret_cast<F>(p);
  }

 private:
  void* handle_;
};

// Keeps the library loaded until the object is gone (members end in reverse order).
struct Holder {
  // Declared before `object`, so it is destroyed after it: the library's code stays mapped while
  // the object's destructor runs.
  std::shared_ptr<Library> library;
  std::shared_ptr<IDispatch> object;
};

}  // namespace

// Chooses its wording by which registry paths are known. With both known it names both; with
// neither it says no registry was found; with one it names only that one.
std::string NotRegistered(std::string_view library) {
  const std::string lib(library);
  const std::string user = RegistryPath().string(), system = SystemRegistryPath().string();
  std::string where;
  if (!user.empty() && !system.empty()) where = "registered neither in " + user + " nor in " + system;
  else if (user.empty() && system.empty()) where = "not registered: no class registry was found";
  else where = "not registered in " + (user.empty() ? system : user);
  return where + "; register its component with: quorvel-regsvr " + lib +
         " (or, for every user, quorvel-regsvr --system " + lib + ")";
}

std::shared_ptr<IDispatch> CreateObject(std::string_view class_name) {
  const std::string name(class_name);
  const auto registration = FindRegistration(name);
  if (!registration) automation::raise(err::kCannotCreate, "Class " + name + " is " + NotRegistered());
  const std::string path = registration->library.string();
  // Held by shared_ptr so it can be moved into the Holder once the factory has answered; until
  // then a raise unloads it.
  auto library = std::make_shared<Library>(path);
  auto get_class_object = library->Symbol<GetClassObjectFn>("DllGetClassObject", path);
  ClassFactory* factory = nullptr;
  // A non-S_OK result and a null factory both count as failure.
  if (get_class_object(name.c_str(), &factory) != S_OK || !factory)
    automation::raise(err::kCannotCreate, path + " does not create " + name);
  // The Holder exists before CreateInstance, so the new object lands straight in the slot that
  // keeps its library loaded.
  auto holder = std::make_shared<Holder>();
  holder->library = std::move(library);
  if (factory->CreateInstance(&holder->object) != S_OK || !holder->object)
    automation::raise(err::kCannotCreate, "The class factory of " + name + " failed");
  IDispatch* object = holder->object.get();
  // Aliasing constructor: the pointer returned is the object, but it owns the Holder, which frees
  // the object and then the library.
  return std::shared_ptr<IDispatch>(std::move(holder), object);
}

void RegisterServer(std::string_view library_path, bool unregister) {
  const std::string path(library_path);
  // The module's real path, which the registry will name, held to the rule
  // a registry's module is held to, before it is loaded.
  std::error_code ec;
  // canonical() resolves links and fails on a missing file; registration uses this real path.
  const std::filesystem::path real = std::filesystem::canonical(path, ec);
  if (ec) automation::raise(err::kCannotCreate, "Cannot load " + Shown(path) + ": " + ec.message());
  if (const std::string fault = ModulePathFault(real.string()); !fault.empty())
    automation::raise(err::kCannotCreate, "Cannot register " + Shown(path) + ": its path " + fault);
  // The module must pass the trust check for this process's user before dlopen runs any of its
  // code.
  CheckModule(real, {::geteuid(), "this process's user"}, "the module " + Shown(real.string()));
  Library library(real.string());
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto fn = library.Symbol<RegisterServerFn>(entry, path);
  // Clears any reason left pending, so a reason taken after a failure comes from this entry point.
  TakeErrorInfo();
  if (const HRESULT hr = fn(); hr != S_OK) {
    std::string text = std::string(entry) + " of " + path + " failed (" + std::to_string(hr) + ")";
    if (const std::string why = TakeErrorInfo(); !why.empty()) text += ": " + why;
    automation::raise(err::kCannotCreate, text);
  }
}

}  // namespace com
