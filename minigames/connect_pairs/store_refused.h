#pragma once
// What a reader of the progress store's files throws at the first thing it does not accept; the reader
// catches it and reports the file as unreadable.
#include <string>

namespace MiniGames_DrawLines::FileManager {

struct Refused {
  std::string why;
};

}  // namespace MiniGames_DrawLines::FileManager
