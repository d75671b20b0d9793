/*
 * Takes a picture of the room through the main camera, writes it as a PNG and reads such files
 * back. Capture must succeed before SavePic has anything to write; the pixels wait in
 * renderTexture between the two, and captured_ tells whether they are valid.
 */
#include "scenes/PicSaveRead.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "platform/sdl/PngIo.h"
#include "scenes/ThumbnailFile.h"

namespace game {

ENG_REGISTER_COMPONENT(PicSaveRead)

void PicSaveRead::describe(eng::FieldTable<PicSaveRead>&) {}

void PicSaveRead::Init() {
  // Capture calls this each time, so an existing texture is kept.
  if (renderTexture) return;
  renderTexture = std::make_shared<eng::RenderTexture>(ThumbnailFile::kWidth, ThumbnailFile::kHeight);
  renderTexture->name = "floor thumbnail";
}

bool PicSaveRead::Capture() {
  Init();
  eng::Camera* camera = eng::Camera::main(runtime());
  // The window shows the room, not the buttons over it: what the camera's panels draw is left out.
  std::vector<eng::Renderer*> panels;
  runtime().forEachNode([&](eng::Node& n) {
    eng::Canvas* canvas = n.getComponent<eng::Canvas>();
    if (!canvas || !canvas->enabled() || !n.activeInHierarchy() || canvas->worldCamera() != camera) return;
    for (eng::Renderer* r : n.getComponentsInChildren<eng::Renderer>())
      if (r->enabled()) panels.push_back(r);
  });
  for (eng::Renderer* r : panels) r->setEnabled(false);
  // A failed attempt also clears the flag of an earlier success, so SavePic then refuses to write.
  captured_ = camera && runtime().graphics().renderCamera(*camera, *renderTexture);
  for (eng::Renderer* r : panels) r->setEnabled(true);
  if (!captured_) runtime().log().debug("floor thumbnail not taken: nothing draws");
  return captured_;
}

bool PicSaveRead::SavePic(const std::string& path) {
  if (!captured_) {
    runtime().log().debug("floor thumbnail not written, no picture taken: " + path);
    return false;
  }
  std::vector<uint8_t> png = platform::encodePng(renderTexture->readPixels());
  std::string error = png.empty() ? "the picture cannot be encoded" : "";
  // An encoding error skips the write, so the file at path is not touched.
  if (error.empty() && ThumbnailFile::WriteAtomically(path, png, &error)) {
    runtime().log().debug("floor thumbnail written: " + path);
    return true;
  }
  runtime().log().debug("floor thumbnail not written, the old one stays (" + error + "): " + path);
  return false;
}

void PicSaveRead::ReadPic(const std::string& path,
                          const std::function<void(std::shared_ptr<eng::Texture2D>)>& readFinished) {
  std::string why;
  std::optional<eng::Texture2D> picture = ThumbnailFile::Load(path, &why);
  if (!picture) {
    // A floor never left has no file; anything else is a file to be rewritten on the next leave.
    if (why != "no file") runtime().log().debug("floor thumbnail ignored (" + why + "): " + path);
    return;
  }
  // Called before ReadPic returns; when loading fails it is not called at all, so callers must not
  // wait for it.
  readFinished(std::make_shared<eng::Texture2D>(std::move(*picture)));
}

}  // namespace game
