#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class TextRenderer;
struct Template;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A toilet roll that hands out sheets, one hanging at a time and at most `maxCount` out in the room: a
// sheet taken off the roll makes the next one slide out, a sheet thrown in the bin goes back to the
// roll's count. The sheets left are reported on every change (the roll's digit shows them).
class ToiletPaper : public eng::Component {
  ENG_COMPONENT(ToiletPaper, eng::Component)

 public:
  static constexpr float kSlideSeconds = 0.5f;

  std::string toCreate_Obj;    // the sheet's template path
  glm::vec3 startLocalPos{0};  // where a sheet appears, added to the roll's world place
  glm::vec3 endLocalPos{0};    // where it slides to below the roll
  int maxCount = 10;
  eng::Ref<eng::Node> createdPaper;  // the sheet hanging on the roll, if any
  eng::Event<int> onChangePaperCount;
  int createdCount = 0;

  static void describe(eng::FieldTable<ToiletPaper>& t);

  int LeftCount() const { return maxCount - createdCount; }
  // A new sheet on the roll, while fewer than maxCount are out.
  void CreatePaper(bool withSound = true);
  // A sheet went in the bin.
  void AddPaper();

 protected:
  void onStart() override;

 private:
  std::shared_ptr<const eng::Template> sheet_;
};

// On a sheet: while it hangs on the roll, taking it makes the roll hand out the next one; in the bin it
// returns to the roll's count.
class ToiletPaperItem : public eng::Component {
  ENG_COMPONENT(ToiletPaperItem, eng::Component)

 public:
  eng::Ref<ToiletPaper> toiltePaper;  // the roll among the ancestors at start
  bool canCreatePaper = true;         // still hanging on the roll

  static void describe(eng::FieldTable<ToiletPaperItem>& t);

 protected:
  void onStart() override;
};

// The roll's digit: the sheets left, as text.
class Floor_ShowLeftPaper : public eng::Component {
  ENG_COMPONENT(Floor_ShowLeftPaper, eng::Component)

 public:
  eng::Ref<ToiletPaper> toiletPaper;
  eng::Ref<eng::TextRenderer> textMesh;  // the node's own text when not set

  static void describe(eng::FieldTable<Floor_ShowLeftPaper>& t);

 protected:
  void onStart() override;

 private:
  void Show(int left);
};

}  // namespace game
