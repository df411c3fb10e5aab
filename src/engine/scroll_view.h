// A strip that the finger scrolls sideways, with a glide after the release.
#pragma once

#include "engine/group.h"

namespace zubbly {

// Its origin is the top left corner of what it shows.
class ScrollView : public Container {
 public:
  ScrollView(Engine& engine, Size size, float rightPadding);

  Group& content() { return content_; }

 private:
  bool follow(const Touch& touch);
  void glide();
  void scrollTo(float x);

  Group& content_ = add<Group>();
  float rightPadding_;
  float xAtPress_ = 0;
  float xLastFrame_ = 0;
  float speed_ = 0;  // units a frame
};

}  // namespace zubbly
