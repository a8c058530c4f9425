// Compiled into every program of the sanitizer build (QUIZ_SANITIZE).
//
// LeakSanitizer finds memory that two system libraries keep for the life of
// the process and never free: libdbus, for Qt's D-Bus connection on its own
// thread, and fontconfig, for its caches. Without these suppressions every
// normal run of a program on a desktop would end with status 1, and a clean
// run could not be told from a faulty one.
//
// The suppressions name those libraries by module and nothing else: no Qt
// library and none of our code. Our code calls neither library, so memory
// they allocate is their own; a leak of ours is allocated by our code or by
// Qt on its behalf and is still reported, with a failing status.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}
