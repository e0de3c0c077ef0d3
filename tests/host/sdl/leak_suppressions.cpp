// For the sanitizer build, read by LeakSanitizer at start: libdbus, which SDL's X11 driver
// opens for input methods, keeps an allocation past exit. That one library's leaks are not
// ours to report. (The window end-to-end test says the same for the zorva it starts.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
