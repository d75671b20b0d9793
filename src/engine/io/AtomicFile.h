#pragma once
#include <functional>
#include <string>

namespace eng {

// Replaces `path` with `text` so that a crash at any moment leaves the old file or the new one whole:
// the text goes to "<path>.tmp", is synced, and is renamed over `path`; then the folder is synced so the
// rename itself is durable. `beforeReplace` (may be empty) runs once the temporary file is complete;
// returning false abandons the write there, as a crash would (for tests).
// Returns an empty text on success, else what failed.
std::string writeFileAtomically(const std::string& path, const std::string& text,
                                const std::function<bool()>& beforeReplace = {});

}  // namespace eng
