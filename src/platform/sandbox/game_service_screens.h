// What the sandbox's game service shows above the game: its banner, and a list with pages.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/group.h"

namespace zubbly {

struct ServiceRow {
  std::string title;
  std::string detail;
  std::string mark;  // on the row's medal; a star when empty
  bool earned = false;
};

class GameServiceScreens {
 public:
  explicit GameServiceScreens(Engine& engine) : engine_(engine), scope_(engine) {}

  // Banners come one after the other and take no touch, so play goes on beneath them.
  void showBanner(const std::string& title);
  void showList(const std::string& title, const std::string& summary, std::vector<ServiceRow> rows);

 private:
  void presentBanner();
  void addFooter(Group& card);
  void turnPage(int step);
  int pageCount() const;

  Engine& engine_;
  std::deque<std::string> banners_;
  Handle<Group> list_;
  Handle<Group> page_;
  std::vector<ServiceRow> rows_;
  int pageIndex_ = 0;
  Scope scope_;
};

}  // namespace zubbly
