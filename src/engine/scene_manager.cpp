/*
 * Carries a scene change through three stages. gotoScene() only records a request and blocks
 * input; the next step() builds the new scene beside the old one, later steps move both, and
 * finish() removes the old one and unblocks input. request_ and change_ tell which stage is
 * reached.
 */
#include "engine/scene_manager.h"

#include "engine/engine.h"
#include "engine/shape.h"
#include "platform/graphics.h"

namespace zubbly {

bool SceneManager::gotoScene(std::string name, Factory factory, SceneTransition transition) {
  if (changing()) return false;
  request_ = Request{std::move(name), std::move(factory), transition};
  engine_.input().setBlocked(true);
  return true;
}

void SceneManager::step() {
  if (request_) {
    begin(std::move(*request_));
  } else if (!change_) {
    return;
  } else if (change_->elapsed > 0 || !engine_.host().graphics.isLoading()) {
    // Setting off a few frames late cannot be seen; a stumble on the way can.
    change_->elapsed += frameTime;
  }

  // The step that begins a change also poses it at share 0. With nothing loading, a 100 ms change
  // is posed at 0, 1/6 and so on to 5/6, and finishes on the seventh step. A time of 0 finishes at
  // once and never reaches the division.
  const Millis time = change_->transition.time;
  if (change_->elapsed + timeSlack >= time) return finish();
  pose(static_cast<float>(change_->elapsed / time));
}

void SceneManager::begin(Request request) {
  // change_ is set before request_ is cleared, so changing() stays true throughout. currentName()
  // already gives the new name when the old scene's hide() runs.
  change_ = Change{std::exchange(current_, {std::move(request.name)}), request.transition};
  request_.reset();
  engine_.input().cancelTouch();
  if (const auto& leaving = change_->leaving.scene) leaving->hide(ScenePhase::Will);

  const Screen& screen = engine_.screen();
  current_.frame = layer_.add<Container>(screen.area());
  current_.scene = request.factory(*current_.frame);
  if (request.transition.effect == SceneEffect::Fade) {
    change_->veil = layer_.addAt<Rectangle>(screen.centre(), screen.size(), engine_.background);
  }
  current_.scene->show(ScenePhase::Will);
}

void SceneManager::pose(float share) {
  Container& coming = *current_.frame;
  Container* leaving = change_->leaving.frame.get();
  // For x = 320, halfway, the new scene stands at 160 and the old one at -160, always edge to
  // edge.
  const auto slideFrom = [&](float x) {
    coming.x = x * (1 - ease::inOutQuad(share));
    if (leaving) leaving->x = coming.x - x;
  };

  switch (change_->transition.effect) {
    case SceneEffect::None: break;
    case SceneEffect::SlideLeft: slideFrom(engine_.screen().width); break;
    case SceneEffect::SlideRight: slideFrom(-engine_.screen().width); break;
    case SceneEffect::CrossFade: coming.alpha = share; break;
    case SceneEffect::Fade:
      // A veil rather than alpha, through which a scene's own layers would show.
      change_->veil->alpha = leaving ? 1 - std::abs(2 * share - 1) : 1 - share;
      // The scenes swap at share 0.5, when the veil is opaque; at 0.25 its alpha is 0.5. With no
      // scene to leave, the veil starts opaque and only thins.
      coming.isVisible = !leaving || share >= 0.5f;
      if (leaving) leaving->isVisible = !coming.isVisible;
      break;
  }
}

void SceneManager::finish() {
  pose(1);
  change_->veil.remove();
  // Runs before the frame goes, so the scene still exists in its last hook.
  if (const auto& leaving = change_->leaving.scene) leaving->hide(ScenePhase::Did);
  change_->leaving.frame.remove();
  engine_.flush();
  engine_.resources().releaseUnused();

  // The change must be over before show() runs, so that the scene may ask for another there;
  // unblocking afterwards would undo the block of that request.
  change_.reset();
  engine_.input().setBlocked(false);
  current_.scene->show(ScenePhase::Did);
}

}  // namespace zubbly
