# SPDX-License-Identifier: MIT
# The project's commands. See README.md. Each build folder is configured
# with a preset of CMakePresets.json (dev, sanitize, thread, package, fuzz), so that
# an IDE and CI configure the same way.
BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_TSAN ?= build-tsan
BUILD_PACKAGE ?= build-package
BUILD_FUZZ ?= build-fuzz
DEMO_BUILD ?= build-demo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps check-format build test test-sanitize test-thread fuzz package staging piuparts reproducible ci demo bench bench-smoke check-debian13 check-debian13-test clean

all: build

deps:
	scripts/install-deps

# Lists the C++ files that differ from .clang-format; fails when there is one.
check-format: deps
	scripts/check-format

build: deps
	cmake --preset dev -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Installs what is missing, builds, starts the test databases, runs every test, stops them.
test: build
	scripts/run-tests $(BUILD)

# The same under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize -B $(BUILD_ASAN) $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	scripts/run-tests $(BUILD_ASAN)

# The whole tree built with clang under the project's warnings and with
# ThreadSanitizer; checks its run paths and runs the tests labelled "threads"
# (several threads at once).
test-thread: deps
	cmake --preset thread -B $(BUILD_TSAN) $(CMAKE_FLAGS)
	cmake --build $(BUILD_TSAN) -j $(JOBS)
	tests/install/check-run-paths $(BUILD_TSAN)
	scripts/run-tests $(BUILD_TSAN) -L threads

# Bounded fuzz runs of the parsers and text functions.
fuzz: deps
	BUILD_FUZZ=$(BUILD_FUZZ) scripts/run-fuzz

# A packager's build: without the tests (no GoogleTest or Benchmark needed),
# Release, warnings as errors, with a distribution's settings (the prefix
# /usr, the multiarch library folder, no run paths) and Debian's compiler and
# linker flags, staged with DESTDIR into $(BUILD_PACKAGE)/staging and checked
# as a Debian packager would (tests/install/check-distribution: check-prefix,
# hardening-check, the split into packages, lintian, the staged programs,
# find_package without the programs); the .deb files are kept in
# $(BUILD_PACKAGE)/debs.
MULTIARCH ?= $(shell gcc -print-multiarch)
DISTRIBUTION_FLAGS = -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib/$(MULTIARCH) -DCMAKE_SKIP_INSTALL_RPATH=ON
# The flags of dpkg-buildflags where it exists, with every hardening feature
# (fortify, stack protector, PIE, RELRO, BIND_NOW). Reproducible: the source
# and build folders are mapped away (-ffile-prefix-map, the later map wins),
# and the build tree gets no run path either (CMake blanks one at install
# but keeps its length), so that two source folders give the same bytes.
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
HAVE_BUILDFLAGS := $(shell command -v dpkg-buildflags)
PACKAGE_MAPS = $(if $(HAVE_BUILDFLAGS),,-ffile-prefix-map=$(CURDIR)=.) -ffile-prefix-map=$(abspath $(BUILD_PACKAGE))=.
PACKAGE_CFLAGS = $(if $(HAVE_BUILDFLAGS),$(shell $(BUILDFLAGS) CPPFLAGS) $(shell $(BUILDFLAGS) CFLAGS))
PACKAGE_CXXFLAGS = $(if $(HAVE_BUILDFLAGS),$(shell $(BUILDFLAGS) CPPFLAGS) $(shell $(BUILDFLAGS) CXXFLAGS))
PACKAGE_LDFLAGS = $(if $(HAVE_BUILDFLAGS),$(shell $(BUILDFLAGS) LDFLAGS))
PACKAGE_FLAGS = "-DCMAKE_C_FLAGS=$(PACKAGE_CFLAGS) $(PACKAGE_MAPS)" "-DCMAKE_CXX_FLAGS=$(PACKAGE_CXXFLAGS) $(PACKAGE_MAPS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(PACKAGE_LDFLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(PACKAGE_LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$(PACKAGE_LDFLAGS)" -DCMAKE_SKIP_BUILD_RPATH=ON
package: staging
	tests/install/check-distribution $(BUILD_PACKAGE)/staging $(BUILD_PACKAGE) --source . --debs $(BUILD_PACKAGE)/debs

# The packager's build staged, unchecked.
staging: deps
	cmake --preset package -B $(BUILD_PACKAGE) $(DISTRIBUTION_FLAGS) $(PACKAGE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD_PACKAGE) -j $(JOBS)
	rm -rf $(BUILD_PACKAGE)/staging
	DESTDIR=$(abspath $(BUILD_PACKAGE))/staging cmake --install $(BUILD_PACKAGE)

# piuparts (Debian's install, remove and purge test) on the packages of make
# package, in a chroot of the release and mirror that apt uses; its base
# tarball is made once and kept in /var/cache/quorvel/piuparts. Needs root.
piuparts: package
	tests/install/check-piuparts $(BUILD_PACKAGE)/debs

# The committed tree built as make staging does in two source folders of
# different names, without a compiler cache; the staged files must be the same bytes.
reproducible: deps
	JOBS=$(JOBS) tests/install/check-reproducible .

ci: check-format fuzz package test-sanitize test-thread test bench-smoke check-debian13-test

# Builds Quorvel and hrapp, creates the SQLite demo database and runs a few calls.
demo:
	DEMO_BUILD=$(DEMO_BUILD) scripts/demo

bench: build
	scripts/run-bench $(BUILD)

# Each benchmark once with small counts, checking its results, never its times (CI).
bench-smoke: build
	scripts/run-bench $(BUILD) --smoke

# The README's two commands (make demo, make test) in a clean Debian 13
# chroot made with debootstrap from the mirror apt uses (as root).
check-debian13: deps
	scripts/check-release trixie

# make test alone in a Debian 13 chroot that has the packages already, with
# deprecations as errors (as root; CI).
check-debian13-test: deps
	QV_CHECK_JOBS=$(JOBS) scripts/check-release --test trixie

# Every build folder of the targets above. The demo database and the class
# registry outside the tree stay.
clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_PACKAGE) $(BUILD_FUZZ) $(DEMO_BUILD)
