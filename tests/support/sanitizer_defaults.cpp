// Options of the sanitizers for the suites of a sanitized tree, built into each test program so that
// they hold however the test is started (ctest, by hand, a debugger).
extern "C" {

// Leak checking runs in the suites of plain code (CAMINAL_LEAK_CHECKS). In the widget suites Qt's own
// threads can still be winding down at exit, where the leak checker's thread stop is unreliable and
// may fail a passing test; those suites keep every other check.
const char* __asan_default_options() {
#ifdef CAMINAL_LEAK_CHECKS
  return "detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1";
#else
  return "detect_leaks=0:detect_stack_use_after_return=1:strict_string_checks=1";
#endif
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks inside the system libraries the suites load (font configuration, the GL/X stack, Qt's own
// one-time caches). Leaks of our own code are still reported.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libfreetype\n"
         "leak:libdbus\n"
         "leak:libglib\n"
         "leak:libQt6Gui\n"
         "leak:libQt6Core\n"
         "leak:libQt6Widgets\n"
         "leak:libQt6PrintSupport\n"
         "leak:libQt6Network\n"
         "leak:libcups\n"
         "leak:libgnutls\n"
         "leak:libcrypto\n";
}
}
