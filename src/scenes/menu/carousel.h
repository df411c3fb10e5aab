// The sea that the player swipes sideways, page by page. Only a page's neighbours are kept built.
#pragma once

#include <array>
#include <functional>

#include "engine/group.h"

namespace zubbly {

// Pages count from 1.
class Carousel : public Group {
 public:
  static constexpr int pageCount = 4;

  // Puts a page's contents into a group whose origin is the page's top left corner.
  using PageFiller = std::function<void(Group& contents, int page)>;

  Carousel(Engine& engine, PageFiller fillPage);

  // When a swipe that may turn the page is released, and when its snap has ended.
  Action onTurn;
  Action onTurned;

  int currentPage() const { return currentPage_; }
  // Leaves a page that stands built as it is.
  void buildPage(int page);
  // Leaves a page that is not built as it is.
  void rebuildPage(int page);

  // Makes an object of a page answer a tap, while a finger that strays sideways swipes the sea.
  void makeTappable(DisplayObject& object, Action onTap);

 private:
  struct Page {
    Handle<DisplayObject> sea;
    Handle<Group> contents;
  };

  bool onPageSwipe(const Touch& touch);
  void takeSwipe();
  void turn(int direction);
  void snap(Action onDone = {});
  void destroyPage(int page);
  void trimPages();
  float restingX(int page) const;

  PageFiller fillPage_;
  Group& seas_ = add<Group>();  // beneath the contents of every page
  std::array<Page, pageCount> carouselPages_;
  int currentPage_ = 1;
  bool swipeBusy_ = false;
};

}  // namespace zubbly
