// The panel that stays up while the player logs in, and tells how it went.
#pragma once

#include "engine/text.h"
#include "panels/panel_context.h"
#include "ui/button.h"
#include "ui/sliding_panel.h"

namespace zubbly {

class ConnectPanel final : public SlidingPanel {
 public:
  ConnectPanel(Engine& engine, PanelContext& context, Action onSuccess);

 private:
  void startLogin(const Action& onSuccess);
  void showConnectResult(bool connected);
  bool onConnectBackKey();
  void onConnectOkTouch();

  PanelContext& context_;
  Handle<Text> result_;
  Handle<Button> ok_;
};

}  // namespace zubbly
