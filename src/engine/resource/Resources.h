#pragma once
// STUB (to be replaced by the resource implementation): assets by slash path below content/resources.
#include <string>
namespace eng {
class Runtime;
class Resources {
 public:
  Resources(Runtime& runtime, std::string contentDir) : runtime_(runtime), contentDir_(std::move(contentDir)) {}
  ~Resources();
  const std::string& contentDir() const { return contentDir_; }

 private:
  Runtime& runtime_;
  std::string contentDir_;
};
}  // namespace eng
