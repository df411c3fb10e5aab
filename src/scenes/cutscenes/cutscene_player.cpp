/*
 * Runs a play as a chain of timelines over two sheets of black: the cover, beneath the scene,
 * hides the game, and a curtain in front of the scene opens and closes it. The layer is built in
 * `fade` and the curtain opened in revealScene; the stage's FinishScene cue then leads through
 * finishScene to closeScene, which goes back to `fade` for a next cutscene or uncovers the game.
 * The timers belong to the layer, so `stop` ends them too.
 */
#include "scenes/cutscenes/cutscene_player.h"

#include "engine/engine.h"
#include "engine/timeline.h"
#include "scenes/cutscenes/cutscene_scripts.h"
#include "scenes/cutscenes/cutscene_stage.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr Millis fadeTime = 1200;
constexpr Millis pauseBeforeEntry = 1000;
constexpr Millis pauseBeforeClosing = 1800;

void changeMusic(Audio& audio, const std::optional<MusicChange>& change) {
  if (change) audio.playMusic(change->track, change->fade);
}

}  // namespace

void CutscenePlayer::init(int number, bool skipFadeIn, Action onFinished, Action onCovered) {
  if (!onFinished) {
    onCovered_ = {};
  } else if (onCovered) {
    onCovered_ = std::move(onCovered);
  }
  onFinished_ = std::move(onFinished);
  fade(number, skipFadeIn);
}

void CutscenePlayer::fade(int number, bool skipFadeIn) {
  Cutscene cutscene = describeCutscene(number, engine_.screen());
  stop();
  layer_ = engine_.overlayLayer().add<Group>();
  // When one cutscene follows another, this one starts on full black, because the closed curtain
  // has just gone with the old layer.
  coverLayer_ = addBlack(skipFadeIn ? 1 : 0);
  coverLayer_->isHitTestable = true;
  coverLayer_->onTouch = swallowTouch;
  sceneLayer_ = layer_->add<CutsceneStage>(std::move(cutscene), [this, number](Cue cue) {
    if (cue == Cue::CustomScene) customScene(number, *sceneLayer_);
    if (cue == Cue::FinishScene) finishScene();
  });
  sceneLayer_->isVisible = false;

  Timeline steps(layer_->scope());
  if (!skipFadeIn) steps.tween(coverLayer_, {.alpha = 1}, fadeTime);
  steps.call([this] { revealScene(); });
}

void CutscenePlayer::revealScene() {
  DisplayObject& curtain = addBlack(1);
  sceneLayer_->isVisible = true;
  changeMusic(audio_, sceneLayer_->cutscene().openingMusic);
  sceneLayer_->startCamera();
  timeline(layer_->scope())
      .tween(curtain, {.alpha = 0}, fadeTime)
      .remove(curtain)
      // By now the cutscene before this one has let go of its pictures.
      .call([this] { engine_.resources().releaseUnused(); })
      .wait(pauseBeforeEntry)
      .call([this] { sceneLayer_->startEntryTweens(); });
}

// From the cue to full black takes 1800 + 1200 = 3000 ms, and the closing music changes as the
// fade begins.
void CutscenePlayer::finishScene() {
  DisplayObject& curtain = addBlack(0);
  timeline(layer_->scope())
      .wait(pauseBeforeClosing)
      .call([this] { changeMusic(audio_, sceneLayer_->cutscene().closingMusic); })
      .tween(curtain, {.alpha = 1}, fadeTime)
      .call([this, &curtain] { closeScene(curtain); });
}

void CutscenePlayer::closeScene(DisplayObject& curtain) {
  // The callbacks wait for the last cutscene of a chain. The number is copied first, since `fade`
  // removes the stage that holds it.
  if (const auto next = sceneLayer_->cutscene().next) return fade(*next, /*skipFadeIn=*/true);
  timeline(layer_->scope())
      .remove(sceneLayer_)
      .call(onCovered_)
      .start(coverLayer_, {.alpha = 0}, fadeTime)
      .tween(curtain, {.alpha = 0}, fadeTime)
      .call([this, onFinished = onFinished_] {
        // The layer goes first: onFinished may start another play, which a later `stop` would
        // remove.
        stop();
        if (onFinished) onFinished();
      });
}

DisplayObject& CutscenePlayer::addBlack(float alpha) {
  const Screen& screen = engine_.screen();
  auto& black = layer_->addAt<Rectangle>(screen.centre(), screen.size(), Colour::black());
  black.alpha = alpha;
  return black;
}

}  // namespace zubbly
