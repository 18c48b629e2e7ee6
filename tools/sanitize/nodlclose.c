// Preloaded in sanitizer test runs: dlclose does nothing, so that libraries stay mapped until exit and
// LeakSanitizer can name (and the suppressions can match) the library behind each leak.
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
