// Linked into GUI tests: Qt's platform plugins and fontconfig keep caches to the end of the run,
// which leak detection would report.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}
