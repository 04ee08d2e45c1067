// Under LeakSanitizer. Qt Multimedia's sample cache can leave its loader's objects behind
// (a network access manager and its data, all indirect) when the process ends while a sound
// is still loading: Qt's leak, seen once among the sanitizer runs. Full stacks let the
// suppression find Qt Multimedia's frames under those allocations; without sanitizers
// nothing calls these.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Multimedia.so\nleak:libQt6Network.so\n";
}
