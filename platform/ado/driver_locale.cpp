// SPDX-License-Identifier: MIT
#include "platform/ado/driver_locale.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <string_view>

namespace ado::odbc {
namespace {

// One mutex shared by every SerialSetlocale call, so the driver's calls of setlocale run one at a
// time whatever thread makes them.
std::mutex& SettingLocale() {
  static std::mutex setting;
  return setting;
}

// What the driver calls instead of setlocale.
char* SerialSetlocale(int category, const char* locale) {
  // setlocale's returned name can be overwritten by the next call once the lock is released, so
  // each thread keeps its own copy, which stays valid until that thread's next call.
  thread_local std::string name;
  const std::lock_guard lock(SettingLocale());
  const char* set = std::setlocale(category, locale);
  // A refused locale gives null, just as setlocale itself does.
  if (set == nullptr) return nullptr;
  name = set;
  return name.data();
}

#if defined(__x86_64__)
constexpr std::uint32_t kJumpSlot = R_X86_64_JUMP_SLOT, kGlobalData = R_X86_64_GLOB_DAT;
#elif defined(__aarch64__)
constexpr std::uint32_t kJumpSlot = R_AARCH64_JUMP_SLOT, kGlobalData = R_AARCH64_GLOB_DAT;
#else
// A zero kJumpSlot makes ReadImports return an Imports that is not readable, so no slot is ever
// written on these targets.
constexpr std::uint32_t kJumpSlot = 0, kGlobalData = 0;  // not read on other targets
#endif

#if __ELF_NATIVE_CLASS == 64
constexpr std::uint32_t RelocationType(ElfW(Xword) info) { return ELF64_R_TYPE(info); }
constexpr std::size_t RelocationSymbol(ElfW(Xword) info) { return ELF64_R_SYM(info); }
#else
constexpr std::uint32_t RelocationType(ElfW(Word) info) { return ELF32_R_TYPE(info); }
constexpr std::size_t RelocationSymbol(ElfW(Word) info) { return ELF32_R_SYM(info); }
#endif

struct Imports {
  const ElfW(Sym) * symbols = nullptr;
  const char* names = nullptr;
  std::span<const ElfW(Rela)> plt, data;
  bool readable = false;
};

// The library's dynamic section: its symbols and the relocations of its imports.
Imports ReadImports(const link_map& library) {
  const ElfW(Addr) base = library.l_addr;
  // The C library makes these addresses absolute on most targets, not on all.
  const auto at = [base](ElfW(Addr) address) { return address < base ? address + base : address; };
  Imports imports;
  const ElfW(Rela)* plt = nullptr;
  const ElfW(Rela)* data = nullptr;
  std::size_t plt_size = 0, data_size = 0;
  bool rela = true;
  // The dynamic section ends at its DT_NULL entry; every address it gives passes through `at`
  // before use.
  for (const ElfW(Dyn)* entry = library.l_ld; entry->d_tag != DT_NULL; ++entry) {
    switch (entry->d_tag) {
      case DT_SYMTAB: imports.symbols = reinterpret_cast<const ElfW(Sym)*>(at(entry->d_un.d_ptr)); break;
      case DT_STRTAB: imports.names = reinterpret_cast<const char*>(at(entry->d_un.d_ptr)); break;
      case DT_JMPREL: plt = reinterpret_cast<const ElfW(Rela)*>(at(entry->d_un.d_ptr)); break;
      case DT_PLTRELSZ: plt_size = entry->d_un.d_val; break;
      case DT_RELA: data = reinterpret_cast<const ElfW(Rela)*>(at(entry->d_un.d_ptr)); break;
      case DT_RELASZ: data_size = entry->d_un.d_val; break;
      // Only Rela relocations are read: a procedure linkage table of Rel entries leaves `readable`
      // false.
      case DT_PLTREL: rela = entry->d_un.d_val == DT_RELA; break;
      default: break;
    }
  }
  if (!imports.symbols || !imports.names || !rela || kJumpSlot == 0) return imports;
  // The sizes are in bytes and are turned into entry counts here: a DT_PLTRELSZ of 480 with
  // 24-byte Rela entries on a 64-bit target gives 20 entries.
  if (plt) imports.plt = {plt, plt_size / sizeof(ElfW(Rela))};
  if (data) imports.data = {data, data_size / sizeof(ElfW(Rela))};
  imports.readable = true;
  return imports;
}

// The slots through which the library calls `symbol`: its procedure
// linkage entry and its data entry, each null when it has none.
std::array<void**, 2> ImportSlots(const link_map& library, const Imports& imports, std::string_view symbol) {
  std::array<void**, 2> slots{};
  const auto find = [&](std::span<const ElfW(Rela)> relocations, std::uint32_t type, void**& slot) {
    for (const ElfW(Rela) & r : relocations) {
      if (RelocationType(r.r_info) != type) continue;
      // The relocation's symbol index picks a symbol, whose st_name is an offset into the string
      // table; the name must match exactly.
      if (std::string_view(imports.names + imports.symbols[RelocationSymbol(r.r_info)].st_name) != symbol) continue;
      // r_offset is relative to the library's load base, so the slot's address adds l_addr.
      slot = reinterpret_cast<void**>(library.l_addr + r.r_offset);
      return;
    }
  };
  find(imports.plt, kJumpSlot, slots[0]);
  find(imports.data, kGlobalData, slots[1]);
  return slots;
}

// The library's pages made read-only once it is loaded (PT_GNU_RELRO).
struct ReadOnlyAfterLoad {
  const link_map* library;
  std::uintptr_t start = 0, end = 0;
};

int FindReadOnlyAfterLoad(dl_phdr_info* info, std::size_t, void* data) {
  auto* found = static_cast<ReadOnlyAfterLoad*>(data);
  // Returning 1 stops dl_iterate_phdr at the matching library. Without a PT_GNU_RELRO header,
  // start and end stay 0, so Write stores the value directly.
  if (info->dlpi_addr != found->library->l_addr) return 0;
  for (const ElfW(Phdr) & header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
    if (header.p_type != PT_GNU_RELRO) continue;
    found->start = info->dlpi_addr + header.p_vaddr;
    found->end = found->start + header.p_memsz;
  }
  return 1;
}

// Writes a slot; one in the read-only pages is written between two changes of their protection.
bool Write(const link_map& library, void** slot, void* value) {
  ReadOnlyAfterLoad relro{&library};
  ::dl_iterate_phdr(FindReadOnlyAfterLoad, &relro);
  const auto address = reinterpret_cast<std::uintptr_t>(slot);
  // This branch also covers the case where no read-only range was found, since start and end are
  // then both 0.
  if (address < relro.start || address >= relro.end) {
    *slot = value;
    return true;
  }
  const auto page_size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // This is the page holding the slot: with 4096-byte pages, the address 0x7f0012345ab8 gives the
  // page 0x7f0012345000.
  void* page = reinterpret_cast<void*>(address & ~(page_size - 1));
  if (::mprotect(page, page_size, PROT_READ | PROT_WRITE) != 0) return false;
  *slot = value;
  ::mprotect(page, page_size, PROT_READ);
  return true;
}

}  // namespace

bool SerializeDriverSetlocale(const std::string& file) {
  // With no driver file there is nothing to route; false tells the caller to take its own lock
  // around the connect.
  if (file.empty()) return false;
  static std::mutex routing;
  // This lock keeps two threads from reading and writing the same library's slots at once.
  const std::lock_guard lock(routing);
  // Never unloaded (RTLD_NODELETE): the driver manager's later loads find
  // the slots as written here.
  void* handle = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) return false;
  link_map* library = nullptr;
  const Imports imports =
      ::dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library ? ReadImports(*library) : Imports{};
  void* serial = reinterpret_cast<void*>(&SerialSetlocale);
  // The result is true when the imports are readable and each slot found is either written or
  // already holds SerialSetlocale, and that includes a library with no setlocale slot at all; a
  // single failed Write makes it false.
  bool sent = imports.readable;
  if (sent) {
    for (void** slot : ImportSlots(*library, imports, "setlocale")) {
      if (slot && *slot != serial) sent = Write(*library, slot, serial) && sent;
    }
  }
  ::dlclose(handle);
  return sent;
}

}  // namespace ado::odbc
