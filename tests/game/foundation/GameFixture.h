#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace gametest {

// A real runtime over the game's content with a fresh data folder and one scene "Main", stepped at 60
// frames a second.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  GameFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dollhouse-test-XXXXXX").string();
    dataDir_ = mkdtemp(pattern.data());
    start();
  }
  ~GameFixture() override {
    rt_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  eng::Runtime& rt() { return *rt_; }
  eng::Scene& main() { return *main_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt_->step(kFrame);
  }
  // Enough frames for `seconds` of game time at the current time scale.
  void stepSeconds(double seconds) {
    double end = rt_->time().time + seconds;
    while (rt_->time().time < end) rt_->step(kFrame);
  }
  // Closes the game and starts it again on the same data folder.
  void restart() {
    rt_.reset();
    start();
  }
  bool loggedError(const std::string& part) const {
    for (const std::string& line : rt_->log().recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  void start() {
    rt_ = std::make_unique<eng::Runtime>(eng::Runtime::Config{DOLLHOUSE_TEST_CONTENT, dataDir_.string(), 1});
    main_ = &rt_->createScene("Main");
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<eng::Runtime> rt_;
  eng::Scene* main_ = nullptr;
};

}  // namespace gametest
