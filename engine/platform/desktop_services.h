#pragma once
// Services the desktop and headless platforms share: the user's locale, the network check, the data
// folder and the quit signals. Private to engine/platform.
#include <filesystem>
#include <string>

namespace engine::desktop {

// "en_US"-like from LC_ALL, LC_MESSAGES or LANG (the first that is set); C and POSIX read as English.
std::string LocaleFromEnvironment();
// Normalises "ru_RU.UTF-8@x" to "ru_RU"; empty, "C" and "POSIX" give "en_US".
std::string NormaliseLocale(std::string value);
// True when an interface other than the loopback is up. Nothing is sent.
bool AnyNetworkInterfaceUp();
// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::filesystem::path DefaultDataFolder();
// Creates the folder if missing; returns an error line, or empty.
std::string EnsureFolder(const std::filesystem::path& folder);
// Why no display can be opened when neither DISPLAY nor WAYLAND_DISPLAY (nor a video driver) is set.
std::string MissingDisplay();
// True when SDL_VIDEODRIVER asks for this driver.
bool VideoDriverRequested(const std::string& driver);
// SIGTERM and SIGINT set a flag instead of killing the process, so that the game ends cleanly.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace engine::desktop
