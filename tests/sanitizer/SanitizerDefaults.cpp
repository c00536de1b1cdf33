// Linked into every program of the sanitizer build, so that its findings stay
// the project's own whatever environment a test starts the program in.

// Reports met inside system libraries, each with its reason.
extern "C" const char *__asan_default_suppressions()
{
    // Qt 6.4's date parser copies past the end of a string while it matches
    // some locales' time texts (QLocale::toTime); the read is Qt's own.
    return "interceptor_via_fun:QDateTimeParser::parseSection\n";
}

extern "C" const char *__lsan_default_suppressions()
{
    // libdbus keeps the data of its shared session-bus connection until the
    // process ends (nothing calls dbus_shutdown); the allocation is made and
    // held inside libdbus alone, reached through Qt's platform theme.
    return "leak:libdbus-1.so\n";
}
