// The panel that asks for a rating in the store. Only its two buttons close it.
#pragma once

#include "panels/panel_context.h"
#include "ui/sliding_panel.h"

namespace zubbly {

class RatePrompt final : public SlidingPanel {
 public:
  RatePrompt(Engine& engine, PanelContext& context);

 private:
  void answer(bool willRate);

  PanelContext& context_;
};

}  // namespace zubbly
