// Linked into every program of the sanitizer build, so that the leak check reports only leaks of ours.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// The graphics driver (Mesa's, under .../dri/) is never unloaded: what its globals hold would look lost once
// they were gone, and in a library that is gone the leak check could name neither the leak nor its library.
// Every other library is closed as usual.
extern "C" int dlclose(void* handle) {
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "/dri/")) return 0;
    static const auto close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    return close(handle);
}

// SDL opens the session bus as it tries for a display, and never has the library free its tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
