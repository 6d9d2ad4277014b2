// SPDX-License-Identifier: MIT
// Linked into the sanitizer build's programs that run on a display server:
// dlclose unmaps nothing, so every library is still mapped when the leak
// check runs at exit. glvnd closes Mesa's EGL and GLX vendor libraries (and
// what only they pulled in) from its destructor; a leak inside one of them
// would be reported from "<unknown module>", which no suppression can name.
extern "C" int dlclose(void*) { return 0; }
