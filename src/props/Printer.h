#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
struct Template;
}  // namespace eng

namespace game {

// A printer: a tap feeds the top white sheet in and prints a picture that slides out of the tray. The
// printed paper can be taken once it is out; the printer takes no tap while it prints.
class Printer : public MyCollButton {
  ENG_COMPONENT(Printer, MyCollButton)

 public:
  static constexpr float kFeedSeconds = 0.5f;
  static constexpr float kPrintDelaySeconds = 0.2f;

  eng::Ref<eng::Node> paper_Par;        // the stack of white sheets; its last child is on top
  std::string createPaper_Obj;          // the printed paper's template path
  std::vector<std::string> paperSprs;   // the pictures it prints, one drawn at random
  float whitePaperEndPosY_L = 0;        // where the top sheet is fed to
  eng::Ref<eng::Node> createPaper_Par;  // where printed papers come out
  float createPaperEndPosY_L = 0;       // where a printed paper stops
  int maxPapers = 6;                    // printed papers lying about; beyond it the oldest nobody holds goes

  static void describe(eng::FieldTable<Printer>& t);

  void Print();

 protected:
  void onStart() override;

 private:
  // Sends the oldest printed papers nobody holds back to the pool while more than maxPapers are out.
  void KeepToCap();

  std::shared_ptr<const eng::Template> paper_;
  std::vector<eng::Ref<eng::Node>> printed_;  // oldest first
};

}  // namespace game
