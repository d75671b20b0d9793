// The script reader: a script file as `dollhouse --script FILE` reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "FuzzExpect.h"
#include "app/Script.h"

namespace {

// One file per fuzzing process, rewritten for each input.
const std::filesystem::path& scriptFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("dollhouse-fuzz-script-" + std::to_string(::getpid()) + ".json");
  return file;
}

struct RemoveAtExit {
  ~RemoveAtExit() {
    std::error_code ec;
    std::filesystem::remove(scriptFile(), ec);
  }
} removeAtExit;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(scriptFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  std::string name = scriptFile().string();
  try {
    app::Script script = app::loadScript(scriptFile());
    // What was read is what the harness plays and prints: every step names itself.
    for (const app::Step& step : script.steps) fuzz::expect(!step.label().empty(), "a step without a label");
  } catch (const app::ScriptError& e) {
    fuzz::expect(std::string_view(e.what()).find(name) != std::string_view::npos,
                 std::string("the message does not name the script: ") + e.what());
  } catch (const std::exception& e) {
    fuzz::fault(std::string("unexpected exception: ") + e.what());
  }

  // The reader of already parsed JSON, as the tests hand scripts in.
  nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;
  try {
    app::parseScript(json);
  } catch (const app::ScriptError&) {
  } catch (const std::exception& e) {
    fuzz::fault(std::string("unexpected exception: ") + e.what());
  }
  return 0;
}
