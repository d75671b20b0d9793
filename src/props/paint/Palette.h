#pragma once
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"

// What every painting board's palette does, whatever the board draws with (dabs into a picture, or
// lines): a board keeps its brushes, at most one of them picked; a tap on a brush picks it (its colour
// and size go to the board, and it stands up a little) and a tap on the picked one puts it down, after
// which the board draws nothing until a brush is picked again.
//
// A brush type has `myPainter` (its palette), `startLocalPos`, `isChoosed`, `brushSize`, `color` and
// `SetChoose(bool)`; a palette type keeps `brushes` and hands out its board with `paint()`; a board has
// `canDraw`, `brushSize` and `choosedColor`.
namespace game::palette {

// How far a picked brush stands up, world units (20 design pixels).
inline constexpr float kRaise = 0.2f;

template <class BrushT>
void AddBrush(std::vector<eng::Ref<BrushT>>& brushes, BrushT& brush) {
  if (std::none_of(brushes.begin(), brushes.end(),
                   [&](const eng::Ref<BrushT>& b) { return b.get() == &brush; }))
    brushes.push_back(&brush);
}

// Puts every brush down; the board draws only when canPaint, then with the picked brush.
template <class BrushT, class BoardT>
void ChooseBrush(std::vector<eng::Ref<BrushT>>& brushes, BoardT* board, BrushT& chosen, bool canPaint) {
  for (const eng::Ref<BrushT>& b : brushes)
    if (BrushT* brush = b.live()) {
      brush->SetChoose(false);
      if (brush != &chosen) brush->isChoosed = false;
    }
  if (board) board->canDraw = canPaint;
  if (!canPaint) return;
  chosen.SetChoose(true);
  if (board) {
    board->brushSize = chosen.brushSize;
    board->choosedColor = chosen.color;
  }
}

// A brush's start: it remembers where it lies, joins its palette and answers the taps of the button on
// its node. What is missing is logged; the brush then simply does nothing.
template <class BrushT>
void StartBrush(BrushT& brush) {
  eng::Node& n = brush.node();
  brush.startLocalPos = n.localPosition();
  if (auto* painter = brush.myPainter.live())
    painter->AddBrush(brush);
  else
    brush.runtime().log().warning(n.name() + " belongs to no painter");
  if (MyCollButton* button = brush.template getComponent<MyCollButton>())
    button->OnMouseClick.add(brush, [&brush] { brush.Tap(); });
  else
    brush.runtime().log().warning(n.name() + " has no button to be tapped with");
}

// A tap on a brush: picked, or put down when it was the picked one.
template <class BrushT>
void TapBrush(BrushT& brush) {
  brush.isChoosed = !brush.isChoosed;
  if (auto* painter = brush.myPainter.live()) painter->ChooseBrush(brush, brush.isChoosed);
}

// A brush stands up while picked and lies where it started otherwise.
template <class BrushT>
void ShowChosen(BrushT& brush, bool choosed) {
  brush.node().setLocalPosition(choosed ? brush.startLocalPos + glm::vec3(0, kRaise, 0)
                                        : brush.startLocalPos);
}

}  // namespace game::palette
