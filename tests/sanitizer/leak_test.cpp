// SPDX-License-Identifier: MIT
// Leaks on purpose from a handler that Qt's event loop calls, so that Qt's
// frames lie below ours on the stack as in the user interface's own code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

char* volatile last = nullptr;

[[gnu::noinline]] void LeakOnPurpose() {
  // Several blocks: a stale copy of one pointer on the stack cannot keep them all.
  for (int i = 0; i < 8; ++i) last = new char[64 + i];
  std::fprintf(stderr, "leaked 8 blocks, the last at %p\n", static_cast<void*>(last));
  last = nullptr;
}

TEST(LeakOnPurpose, FromTheEventLoop) {
  static int argc = 1;
  static char name[] = "test_sanitizer_leak";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  bool ran = false;
  QTimer::singleShot(0, &app, [&] {
    LeakOnPurpose();
    ran = true;
    app.quit();
  });
  app.exec();
  EXPECT_TRUE(ran);
}

}  // namespace
