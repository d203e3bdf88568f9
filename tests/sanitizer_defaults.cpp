// Linked into every program of the sanitizer build, so that the leak check reports only leaks of ours.

// The graphics driver is never unloaded: what its globals hold would look lost once they were gone.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL opens the session bus and leaves the library's tables behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
