#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/MonoSingleton.h"

namespace eng {
class RenderTexture;
class Texture2D;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Takes and keeps the pictures of the floors for the building's windows. The main camera draws the
// floor into `renderTexture` the moment the child asks to leave it, before the loading screen covers it;
// SavePic writes that picture later, when the floor is left for good.
class PicSaveRead : public MonoSingleton<PicSaveRead> {
  ENG_COMPONENT(PicSaveRead, MonoSingleton<PicSaveRead>)

 public:
  std::shared_ptr<eng::RenderTexture> renderTexture;  // 480 x 270

  // Draws what the main camera sees now into `renderTexture`; false without a backend that draws.
  bool Capture();
  // Writes the picture last captured as a PNG file at `path`, replacing it whole. A picture never
  // captured or a file that cannot be written leaves the old file and logs why; false then.
  bool SavePic(const std::string& path);
  // Reads the thumbnail at `path`; readFinished gets the picture only when the file is a sound
  // thumbnail. Anything else (missing, truncated, another format or size) is logged and ignored.
  void ReadPic(const std::string& path,
               const std::function<void(std::shared_ptr<eng::Texture2D>)>& readFinished);

  static void describe(eng::FieldTable<PicSaveRead>& t);

 protected:
  void Init() override;

 private:
  bool captured_ = false;
};

}  // namespace game
