/*
 * Builds the display objects of one cutscene from its record and supplies the moves that scripts
 * combine. The constructor adds the background and then the objects in list order, so objects_ and
 * cutscene_.objects share an index, which startTweens, showFace and replace rely on. Apart from a
 * turning object, nothing moves until the camera or the tweens are started. Their ends call onCue_
 * with the record's cue, which tells the owner when to run the script or finish; Cue::None is
 * passed on too.
 */
#include "scenes/cutscenes/cutscene_stage.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/timeline.h"
#include "ui/background_size.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float slowTurn = 100;
constexpr Millis slowTurnTime = 9000;
constexpr float bubbleHeight = 220;

constexpr Millis dimFade = 1000;
constexpr float dimBeforeBeam = 0.3f;
constexpr float dimUnderBeam = 0.24f;
constexpr float beamShift = -6;

std::string picture(std::string_view file) {
  return "images/cutscenes/" + std::string(file);
}

// The left bubble is the right one mirrored.
std::string_view bubblePicture(Tail tail) {
  switch (tail) {
    case Tail::Down: return "sp2.png";
    case Tail::LongDown: return "sp3.png";
    default: return "sp1.png";
  }
}

}  // namespace

CutsceneStage::CutsceneStage(Engine& engine, Cutscene cutscene, std::function<void(Cue)> onCue)
    : Group(engine),
      cutscene_(std::move(cutscene)),
      onCue_(std::move(onCue)),
      backgroundSize_(backgroundSize(engine.screen())) {
  // Without an atlas, sheet_ and sequences_ stay empty, so each object of such a cutscene must be
  // an image.
  if (!cutscene_.sheet.empty()) {
    sheet_ = engine.resources().sheet("images.cutscenes." + std::string(cutscene_.sheet),
                                      SheetLoadMode::SuffixDescriptor);
    sequences_ = makeSequences(sheet_, cutscene_.sequences);
  }
  const Vec2 centre = engine.screen().centre();
  addAt<Image>(centre, picture(cutscene_.background), backgroundSize_);
  for (const CutsceneObject& record : cutscene_.objects) {
    DisplayObject& made = make(record);
    made.moveTo(centre + record.at);
    made.setScale(record.scale);
    objects_.emplace_back(made);
  }
  if (cutscene_.turningObject) {
    scope().tween(object(*cutscene_.turningObject), {.rotation = slowTurn}, slowTurnTime);
  }
}

DisplayObject& CutsceneStage::make(const CutsceneObject& record) {
  if (!record.image.empty()) return add<Image>(picture(record.image), record.size);
  if (!record.frame.empty()) return add<FrameImage>(sheet_, record.frame);
  Sprite& sprite = add<Sprite>(sequences_, record.sprite);
  sprite.setFrame(record.startFrame);
  return sprite;
}

void CutsceneStage::startCamera() {
  if (!cutscene_.camera) return;
  // The names bind by order, so they must follow the members of CameraMove.
  const auto& [from, to, delay, time, transition, onComplete] = *cutscene_.camera;
  setScale(from.scale);
  moveTo(from.position);
  timeline(scope())
      .wait(delay)
      .tween(*this, {.x = to.position.x, .y = to.position.y, .scale = to.scale}, time, transition)
      .call(std::bind_front(onCue_, onComplete));
}

// The argument selects trans or trans2. The goal is worked out from where the object is at this
// call: in the invasion, the main actor at x -68 with a move of -24 goes to -92.
void CutsceneStage::startTweens(std::optional<CutsceneTween> CutsceneObject::*which) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const auto& tween = cutscene_.objects[i].*which;
    if (!tween) continue;
    DisplayObject& target = *objects_[i];
    const Vec2 end = target.position() + tween->move;
    const TweenTo to{.x = end.x,
                     .y = end.y,
                     .scale = tween->scale,
                     .rotation = target.rotation + tween->rotation};
    Timeline steps(scope());
    if (tween->delay > 0) steps.wait(tween->delay);
    steps.tween(target, to, tween->time, tween->transition)
        .call(std::bind_front(onCue_, tween->onComplete));
  }
}

void CutsceneStage::showFace(int position) {
  if (auto* sprite = dynamic_cast<Sprite*>(&object(position))) {
    sprite->setFrame(cutscene_.objects.at(position - 1).faceFrame);
  }
}

void CutsceneStage::showFaces() {
  for (int position = 1; position <= std::ssize(objects_); ++position) showFace(position);
}

// The new object takes the old one's slot, so positions keep their meaning, but a reference taken
// to the old object must not be used again.
void CutsceneStage::replace(int position, std::string_view frame, Vec2 at) {
  object(position).remove();
  objects_.at(position - 1) = addAt<FrameImage>(at, sheet_, frame);
}

void CutsceneStage::hop(DisplayObject& object, int times, Millis delay) {
  Timeline steps(scope());
  if (delay > 0) steps.wait(delay);
  // Read at this call, not after the delay, so the object must be at rest. One hop lasts 150 + 200
  // = 350, and scripts wait times * hopTime for the landing.
  const float ground = object.y;
  for (int i = 0; i < times; ++i) {
    steps.tween(object, {.y = ground - hopHeight}, hopRise, ease::outQuad)
        .tween(object, {.y = ground}, hopFall, ease::inOutQuad);
  }
}

void CutsceneStage::say(Vec2 speaker, const Speech& speech) {
  bubble_.remove();
  bubble_ = addAt<Group>(speaker + speech.bubbleAt);
  Image& back = bubble_->add<Image>(picture(bubblePicture(speech.tail)),
                                    Size{speech.bubbleWidth, bubbleHeight});
  // The flip comes after setScale, which would overwrite a negative xScale. The text is a sibling
  // of the picture, so it is neither mirrored nor enlarged.
  back.setScale(speech.bubbleScale);
  if (speech.tail == Tail::Left) back.xScale = -back.xScale;
  bubble_->addAt<BitmapText>(speech.textAt, fonts::speech, speech.text, speech.textSize);
}

void CutsceneStage::beamDown(Millis delay, Action onBeam) {
  auto& dim = addAt<Rectangle>(engine().screen().centre(), backgroundSize_, Colour::black());
  dim.alpha = 0;
  // The beam is added after dim and so shines in front of it. onBeam comes last, dimFade after the
  // delay: at 650 + 1000 = 1650 in the invasion.
  timeline(scope())
      .wait(delay)
      .tween(dim, {.alpha = dimBeforeBeam}, dimFade)
      .call([this, &dim] {
        showFaces();
        addBeam();
        dim.alpha = dimUnderBeam;
      })
      .call(std::move(onBeam));
}

void CutsceneStage::addBeam() {
  const std::vector<Vec2> corners{{-60, -285}, {60, -285}, {128, 160}, {-128, 160}};
  auto& beam = add<Polygon>(corners, Colour{1, 1, 0.5f, 0.7f}, Colour{1, 1, 0.4f, 0});
  // With the anchor at the top edge, the position below sets the top of the beam to the top of the
  // background.
  beam.anchor.y = 0;
  beam.moveTo(engine().screen().centre() + Vec2{beamShift, -backgroundSize_.height / 2});
}

}  // namespace zubbly
