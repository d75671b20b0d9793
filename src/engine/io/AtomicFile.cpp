/*
 * Replaces a file by writing the new text to a temporary neighbour, syncing it and renaming it
 * over the target. A failure turns errno into text before the cleanup calls can change it, and the
 * temporary file is then removed. The folder sync comes last, and its outcome is not reported.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may take only part of the text, so the loop goes on from where it stopped. An
    // interruption by a signal (EINTR) is tried again.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& text,
                                const std::function<bool()>& beforeReplace) {
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + tmp + ": " + errnoText();
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  std::string failure = ok ? std::string() : errnoText();
  // close can still report a write error; an earlier failure keeps its own message.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errnoText();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return "writing " + tmp + " failed: " + failure;
  }
  if (beforeReplace && !beforeReplace()) return "the write was abandoned before it replaced " + path;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    failure = errnoText();
    ::unlink(tmp.c_str());
    return "cannot replace " + path + ": " + failure;
  }
  syncDirectory(std::filesystem::path(path).parent_path().string());
  return {};
}

}  // namespace eng
