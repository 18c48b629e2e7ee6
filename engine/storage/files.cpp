/*
 * Replaces, reads and sets aside files, mostly through POSIX calls, and gives a failed write a
 * reason in words. WriteByFrameEnd runs WriteAtomic at once, or on another thread while a frame is
 * drawn; FinishWrites then waits for the result and runs the callback on its own caller's thread.
 * The steps of a write and the link in SetAside pass through one shared counter, which lets a
 * chosen step fail.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/log.h"

namespace engine {
namespace {
std::filesystem::path dataFolder = ".";
int failAt = 0;
std::atomic<int> opsCount = 0;  // the preferences may be written on another thread

// Counts an operation; true when it should be made to fail.
bool Injected() {
  const int op = ++opsCount;
  // Fails one operation, not all from there on. After FailOperation(3), if a single write takes
  // all the bytes, open is 1, write is 2 and the flush fails as 3.
  return failAt > 0 && op == failAt;
}

std::string Errno(const char* what, const std::filesystem::path& p) {
  return fmt::format("{} {}: {}", what, p.string(), std::strerror(errno));
}
}  // namespace

void Files::SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
const std::filesystem::path& Files::DataFolder() { return dataFolder; }
void Files::FailOperation(int n) {
  failAt = n;
  opsCount = 0;
}
int Files::OperationsSinceArmed() { return opsCount; }

namespace {
struct PendingWrite {
  std::future<std::string> reason;
  std::function<void(const std::string&)> done;
};
std::vector<PendingWrite>& PendingWrites() {
  static std::vector<PendingWrite> writes;
  return writes;
}
}  // namespace

void Files::WriteByFrameEnd(const std::filesystem::path& path, std::string bytes,
                            std::function<void(const std::string&)> done) {
  if (!FrameLoop::Drawing()) {
    const std::string reason = WriteAtomic(path, bytes);
    if (done) done(reason);
    return;
  }
  FinishWrites();  // one at a time, so that a later write lands last
  PendingWrites().push_back({std::async(std::launch::async,
                                        [path, bytes = std::move(bytes)]() -> std::string {
                                          // An exception would otherwise come out of get() in
                                          // FinishWrites; as text it reaches `done` like any other
                                          // reason.
                                          try {
                                            return WriteAtomic(path, bytes);
                                          } catch (const std::exception& e) {
                                            return e.what();
                                          }
                                        }),
                             std::move(done)});
}

void Files::FinishWrites() {
  std::vector<PendingWrite> writes;
  // Emptied before any callback runs, so a `done` that queues another write adds to the shared
  // list and not to the one being walked.
  writes.swap(PendingWrites());
  for (PendingWrite& w : writes) {
    const std::string reason = w.reason.get();
    if (w.done) w.done(reason);
  }
}

std::string Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // An error here is left for open to meet and report. A bare file name has an empty parent, and
  // the write still goes ahead.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  // Beside the target, so that the rename stays within one file system.
  tmp += ".tmp";
  int fd = Injected() ? (errno = EIO, -1) : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Errno("cannot create", tmp);
  auto fail = [&](const char* what) {
    // Built first, because close and unlink may change errno.
    std::string reason = Errno(what, tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return reason;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = Injected() ? (errno = ENOSPC, -1) : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write");
    }
    // A write may take only a part: if 60 of 100 bytes are accepted, the next round offers the
    // other 40.
    done += static_cast<std::size_t>(n);
  }
  // The flush must come before the rename, or a power cut could leave the final name on content
  // that never reached the disk.
  if (Injected() || ::fsync(fd) != 0) return fail("cannot flush");
  if (Injected() || ::close(fd) != 0) {
    std::string reason = Errno("cannot close", tmp);
    ::unlink(tmp.c_str());
    return reason;
  }
  if (Injected() || ::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string reason = Errno("cannot replace", path);
    ::unlink(tmp.c_str());
    return reason;
  }
  // The rename is durable once the folder is flushed; a failure here leaves the new content in place.
  int dir = Injected() ? -1
                       : ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  // An empty file comes back as an empty string: copying nothing marks only `s` as failed.
  if (in.bad()) return std::nullopt;
  return s.str();
}

std::filesystem::path Files::SetAside(const std::filesystem::path& path) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    // Skips names in use: with 1 and 2 taken, the file gets 3. The link below still has the last
    // word if a name appears after this check.
    if (std::filesystem::exists(aside, ec)) continue;
    // link + unlink never replaces an existing file, unlike rename.
    if (Injected() || ::link(path.c_str(), aside.c_str()) != 0) {
      if (errno == EEXIST) continue;
      Log::Error("cannot set {} aside: {}", path.string(), std::strerror(errno));
      return {};
    }
    ::unlink(path.c_str());
    return aside;
  }
  return {};
}

}  // namespace engine
