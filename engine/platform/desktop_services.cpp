/*
 * Reads the process's surroundings from environment variables, network interfaces and signals. The
 * functions are largely independent, but the quit functions share one flag: InstallQuitSignals
 * clears it, the handler sets it and QuitSignalled reads it.
 */
#include "engine/platform/desktop_services.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace engine::desktop {
namespace {
// A signal can interrupt the program at any point, so the handler does no more than write this
// flag, whose type is meant for that.
volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }
}  // namespace

std::string NormaliseLocale(std::string value) {
  // The cut comes before the comparison so that "C.UTF-8" becomes "C" and then "en_US".
  if (auto cut = value.find_first_of(".@"); cut != std::string::npos) value.resize(cut);
  if (value.empty() || value == "C" || value == "POSIX") return "en_US";
  return value;
}

std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (value && *value) return NormaliseLocale(value);
  }
  return "en_US";
}

bool AnyNetworkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Stops at the first interface that is enabled, running and not the loopback.
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the current folder.
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "velmora";
}

std::string EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    return "cannot make the data folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
  }
  return {};
}

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

std::string MissingDisplay() {
  // A named SDL driver counts as well, since it may need no display server.
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER")) return {};
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

bool VideoDriverRequested(const std::string& driver) {
  const char* value = std::getenv("SDL_VIDEODRIVER");
  return value && driver == value;
}

void InstallQuitSignals() {
  quitSignal = 0;
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return quitSignal != 0; }

}  // namespace engine::desktop
