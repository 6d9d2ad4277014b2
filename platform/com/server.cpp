// SPDX-License-Identifier: MIT
#include "platform/com/server.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

#include "platform/automation/error.h"
#include "platform/com/registry.h"
#include "platform/com/trust.h"

namespace com {

namespace {

// Kept per thread, so a registration failing on one thread cannot overwrite or take the reason
// stored by another; SetErrorInfo replaces it and TakeErrorInfo empties it.
thread_local std::string error_info;

// Runs a registration step: any failure becomes SELFREG_E_CLASS and its reason the error info.
template <class Step>
HRESULT Registering(Step step) noexcept {
  try {
    step();
    return S_OK;
  } catch (const automation::Error& e) {
    SetErrorInfo(e.description());
  } catch (const std::exception& e) {
    SetErrorInfo(e.what());
  } catch (...) {
    SetErrorInfo("unknown failure");
  }
  // Reached only after one of the catches has stored the reason, so a caller that sees
  // SELFREG_E_CLASS always finds a reason from TakeErrorInfo.
  return SELFREG_E_CLASS;
}

}  // namespace

void SetErrorInfo(std::string description) { error_info = std::move(description); }

// std::exchange returns the stored text and leaves an empty string behind, so a second call
// returns empty until another failure is set.
std::string TakeErrorInfo() { return std::exchange(error_info, {}); }

HRESULT ClassFactory::CreateInstance(std::shared_ptr<IDispatch>* object) const {
  if (!object) return E_POINTER;
  // If create throws, the assignment never happens and *object keeps its previous value; any
  // exception becomes E_FAIL.
  try {
    *object = entry_.create();
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

void ClassFactory::LockServer(bool lock) {
  // Each LockServer(true) must be matched by a LockServer(false): CanUnloadNow answers S_OK only
  // when the count is back at zero.
  if (lock) ++ModuleLockCount();
  else --ModuleLockCount();
}

Server::Server(std::span<const ClassEntry> classes) : classes_(classes) {
  // One factory per entry, in the same order, so factories_[i] belongs to classes_[i];
  // GetClassObject relies on this pairing.
  for (const ClassEntry& entry : classes_) factories_.push_back(std::make_unique<ClassFactory>(entry));
}

HRESULT Server::GetClassObject(const char* class_name, ClassFactory** factory) {
  if (!factory) return E_POINTER;
  *factory = nullptr;
  if (!class_name) return CLASS_E_CLASSNOTAVAILABLE;
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    // Only creatable classes are served; names compare case-insensitively and the first match
    // wins.
    if (classes_[i].creatable && EqualsNoCase(classes_[i].name, class_name)) {
      *factory = factories_[i].get();
      return S_OK;
    }
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT Server::CanUnloadNow() noexcept { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }

std::string LibraryPathOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return {};
  std::error_code ec;
  const auto path = std::filesystem::canonical(info.dli_fname, ec);
  // When canonical fails, the name dladdr reported is returned unchanged, and Register then
  // refuses it if it is relative or not normal.
  return ec ? std::string(info.dli_fname) : path.string();
}

HRESULT Server::Register(const void* address) const {
  return Registering([&] {
    const std::string library = LibraryPathOf(address);
    if (library.empty())
      automation::raise(automation::err::kInvalidArgument, "the component's own file cannot be told");
    // For example "lib/x.so" is refused as "is relative", and "/opt//x.so" with the fault "is not
    // normal (/opt/x.so)".
    if (const std::string fault = ModulePathFault(library); !fault.empty() || library.front() != '/') {
      automation::raise(automation::err::kInvalidArgument,
                        "the component's own path, \"" + Shown(library) + "\", " +
                            (fault.empty() ? "is relative" : fault) +
                            ": a registry names a module by its absolute, normal path");
    }
    const auto file = RegistrationPath();
    Registry registry = Registry::Load(file);
    const std::string registered = RegisteredPath(library, file);
    for (const ClassEntry& entry : classes_) {
      if (entry.creatable) registry.Set(entry.name, registered);
    }
    // Load, Set and Save rewrite the whole file, so entries of other classes already in it are
    // kept.
    registry.Save(file);
  });
}

HRESULT Server::Unregister() const {
  return Registering([&] {
    const auto file = RegistrationPath();
    Registry registry = Registry::Load(file);
    // Every class is removed, creatable or not; a name the registry lacks is passed over, and the
    // file is saved even when nothing changed.
    for (const ClassEntry& entry : classes_) registry.Remove(entry.name);
    registry.Save(file);
  });
}

}  // namespace com
