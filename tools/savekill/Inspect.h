#pragma once
#include <string>

namespace savekill {

// What a data folder holds after the writer was killed.
struct Inspection {
  std::string failure;  // empty when the folder is sound
  int found = -1;       // the number of the record the game starts with, -1 when there is none
};

// Looks at the data folder without the writer: at most one unfinished temporary file and nothing else
// besides prefs.json; prefs.json parses and its "data" is a valid record; then the game starts on the
// folder as it does (Preferences load, SaveReadInfo reading the record) without an error and sees that
// same record, which must be one of ours. On a folder without any record the game's start writes the
// first-run record, so `found` is 0 then.
Inspection inspect(const std::string& contentDir, const std::string& dataDir);

}  // namespace savekill
