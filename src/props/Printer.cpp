/*
 * Runs one print job per click: the top white sheet slides in while a pooled paper with a random
 * picture slides out after a short delay. The end of the paper's tween closes the job: it recycles
 * the white sheet, accepts clicks again and lets the paper be dragged. Papers handed out are
 * tracked in printed_, which is trimmed on each print.
 */
#include "props/Printer.h"

#include <random>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/NodePool.h"
#include "input/TouchItem.h"
#include "props/ClickToCreateEffect.h"

namespace game {

ENG_REGISTER_COMPONENT(Printer)

void Printer::describe(eng::FieldTable<Printer>& t) {
  t.field("paper_Par", &Printer::paper_Par)
      .field("createPaper_Obj", &Printer::createPaper_Obj)
      .field("paperSprs", &Printer::paperSprs)
      .field("whitePaperEndPosY_L", &Printer::whitePaperEndPosY_L)
      .field("createPaper_Par", &Printer::createPaper_Par)
      .field("createPaperEndPosY_L", &Printer::createPaperEndPosY_L)
      .field("maxPapers", &Printer::maxPapers)
      .method("Print", &Printer::Print);
}

void Printer::onStart() {
  MyCollButton::onStart();
  paper_ = LoadPropTemplate(*this, createPaper_Obj, "printed paper");
  OnMouseClick.add(*this, [this] { Print(); });
}

void Printer::Print() {
  eng::Node* tray = createPaper_Par.live();
  if (!paper_ || !tray) return;
  AudioManager::Instance(runtime()).PlaySound(SoundType::DaYin);
  // Stays false until the paper's tween completes, 0.2 + 0.5 = 0.7 seconds later. The early return
  // comes before it, so a print that cannot start does not lock the printer.
  canClick = false;
  eng::Ref<eng::Node> top;
  glm::vec3 topStart{0};
  if (eng::Node* stack = paper_Par.live(); stack && !stack->children().empty()) {
    eng::Node& sheet = *stack->children().back();
    top = &sheet;
    topStart = sheet.localPosition();
    runtime().tweens().localMoveYTo(sheet, whitePaperEndPosY_L, kFeedSeconds).setTarget(*this);
  }
  eng::Node& printed = NodePool::Instance(runtime()).CreateObject(*paper_, tray->position(), tray);
  if (!paperSprs.empty())
    if (auto* picture = printed.getComponentInChildren<eng::SpriteRenderer>()) {
      // The bounds are inclusive, hence size - 1; the emptiness check above keeps that from
      // wrapping around.
      std::uniform_int_distribution<size_t> pick(0, paperSprs.size() - 1);
      picture->sprite = paperSprs[pick(runtime().random())];
    }
  printed_.emplace_back(&printed);
  KeepToCap();
  eng::Ref<TouchItem> item = printed.getComponent<TouchItem>();
  // No dragging during the slide, or the finger and the tween would both move the paper.
  if (TouchItem* i = item.live()) i->SetCanDrag(false);
  runtime()
      .tweens()
      .localMoveYTo(printed, createPaperEndPosY_L, kFeedSeconds)
      .setDelay(kPrintDelaySeconds)
      .setTarget(*this)
      .onComplete([this, top, topStart, item] {
        if (eng::Node* sheet = top.live()) {
          // The fed sheet goes back to its old place at the bottom of the stack, so the stack
          // never runs out: A, B, C becomes C, A, B, and B is fed next.
          sheet->setSiblingIndex(0);
          sheet->setLocalPosition(topStart);
        }
        canClick = true;
        if (TouchItem* i = item.live()) i->SetCanDrag(true);
      });
}

void Printer::KeepToCap() {
  // A paper back in the pool (inactive) or gone no longer counts.
  std::erase_if(printed_, [](const eng::Ref<eng::Node>& p) { return !p.live() || !p->activeSelf(); });
  int out = int(printed_.size());
  // Walks from the oldest paper on. With 7 out and a cap of 6 the first one not held goes and the
  // loop ends; held papers are skipped, so the count can stay above the cap.
  for (auto it = printed_.begin(); out > std::max(1, maxPapers) && it != printed_.end();) {
    eng::Node* paper = it->live();
    TouchItem* item = paper ? paper->getComponent<TouchItem>() : nullptr;
    if (item && item->IsHeld()) {
      ++it;
      continue;
    }
    if (paper) NodePool::Instance(runtime()).MyDestory(*paper);
    it = printed_.erase(it);
    --out;
  }
}

}  // namespace game
